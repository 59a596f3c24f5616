/*
 * Takes a font installation through a chain of service failures inside one running application and
 * demands that the last try succeeds with nothing else changed. A table of faults goes to
 * suffer(), which sets a fault with inflict(), waits for the failure text with waitForFailure(),
 * compares the user's belongings and asks again. The order matters: each fault has to be in place
 * before the request that is to meet it. Two further tests feed nonsense to the font lists and
 * names with path parts to search, web page and grant.
 */
#include "roads.h"

#include "support/testfonts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr char kGrants[] = "/download/";
// One hour in milliseconds (3600 * 1000). A reply delayed this long does not come during the test,
// so the request ends when the service is stopped.
constexpr int kForEverMs = 3600000;

struct Fault
{
    // What ends the request: the reply, or the service's death before or after the request arrives.
    enum End { Reply, Down, Dropped };

    const char *name;
    const char *path;
    QJsonObject effects;
    // The default lets most rows of the fault table leave the end out; they fail by the content or
    // status of the reply.
    End end = Reply;
};

// Well-formed JSON that reports success ("ok", code 0), so that a reader gets past the envelope
// and meets the wrong types inside "data": a number among objects, an array as id, a string where
// a list belongs.
const char *const kWrongTypes = R"({"result": "ok", "code": 0, "data": {"items": [7, null, {"id": [],
    "name": {}}], "children": [{"children": ["x"]}], "list": "x", "lists": [[]], "download_url": 7, "md5": []}})";

// A grant without a digest, in both of its forms, for a file that is no font.
QString grantOfNoFont(const QJsonObject &font)
{
    // The address ends in ".ttf" through its query alone; the path is that of the account list, so
    // the download itself works and delivers something that is no font.
    const QString url = service().url("/account/list?.ttf");
    // Id and name are those of the requested font, so the entry matches the request and the
    // content of the file is what remains to be refused.
    const QJsonObject entry{
        {"mb_id", font["id"]}, {"resource_name", font["name"].toString() + ".ttf"}, {"storage_url", url}};
    const QJsonObject data{{"download_url", url}, {"lists", QJsonArray{entry}}};
    return QJsonDocument({{"result", "ok"}, {"code", 0}, {"data", data}}).toJson();
}

void inflict(const Fault &fault)
{
    // Faults add up until they are cleared. The requests are forgotten too, as otherwise the wait
    // for a request in waitForFailure() could be met by one that belonged to the previous fault.
    service().clearFaults();
    service().clearRequests();
    // For Down the path and the effects are not used, which is why the "down" row can leave both
    // empty.
    if (fault.end == Fault::Down)
        service().stop();
    else
        service().addFault(fault.path, fault.effects);
}

void waitForFailure(const Road &road, const Fault &fault)
{
    // A stopped service receives nothing, so waiting for a request would never end in the case of
    // Down.
    if (fault.end != Fault::Down)
        waitForRequest(fault.path);
    if (fault.end == Fault::Dropped) {
        // The failure text of the previous fault may still be showing. Unless it is seen to go
        // away first, the wait below would take the old failure for the new one.
        ui::waitUntil([&] { return !road.showsFailure(); }, "the download to show as running");
        service().stop();
    }
    ui::waitUntil([&] { return road.showsFailure(); }, QString("the failure: ") + fault.name);
    // Restarted only after the failure has shown, so that the request cannot recover early. The
    // next inflict() then finds a running service again.
    if (fault.end != Fault::Reply)
        service().start();
}

} // namespace

// The service fails, or says what it should not.
class ServiceFaultJourney : public FaultJourney
{
    Q_OBJECT

    // Nothing that the faults meet on the road may change, and the last try must succeed.
    void suffer(Road &road, const QList<Fault> &faults)
    {
        const QString before = belongings(document());
        inflict(faults.first());
        // With n faults the road is asked n times. For three: the download itself meets the first
        // fault, the first ask() the second, the second ask() the third, and the third ask() meets
        // a service without faults.
        road.download([&] {
            for (int index = 0; index < faults.size(); ++index) {
                waitForFailure(road, faults[index]);
                // Compared after each single failure, not once at the end, so that the message
                // names the fault that left something behind.
                if (belongings(document()) != before)
                    ui::giveUp(faults[index].name + (" left " + belongings(document())));
                // The next fault, or the clearing after the last one, must come before ask(),
                // because ask() sends the request that meets it.
                if (index + 1 < faults.size())
                    inflict(faults[index + 1]);
                else
                    service().clearFaults();
                road.ask();
            }
        });
        ui::waitUntil([&] { return road.installedCount() == road.fonts().size(); }, "the retry");
    }

private slots:
    void downloadFailsAndIsRetried_data() { addRoads({"menulist", "classic", "page", "batch", "dialog"}); }

    void downloadFailsAndIsRetried()
    {
        QFETCH(QString, roadName);
        const std::unique_ptr<Road> road = startFor(roadName);
        const QStringList kept = keptFonts();
        // The comparison at the end needs something to lose: the local font, which must be last,
        // and at least one more.
        QVERIFY(kept.size() > 1 && kept.last() == kLocalFont);
        road->open();
        const QString font = road->fonts().first();

        // "down" comes first because suffer() inflicts the first fault before the download starts;
        // the service is already gone when the road sends its first request.
        QList<Fault> faults{
            {"down", "", {}, Fault::Down},
            {"stall", kFontFiles, {{"delayMs", kForEverMs}}, Fault::Dropped},
            {"500", kFontFiles, {{"status", 500}}},
            {"cut short", kFontFiles, {{"cutShort", true}}},
            {"no font", kFontFiles, {{"body", "<html>Please log in to the network</html>"}}},
            {"empty file", kFontFiles, {{"body", ""}}},
            {"empty grant", kGrants, {{"body", ""}}},
            {"grant is not JSON", kGrants, {{"body", "<html>"}}},
            {"grant of the wrong types", kGrants, {{"body", kWrongTypes}}},
            {"no font and no digest", kGrants, {{"body", grantOfNoFont(service().font(font))}}},
        };
        // The Font dialog's grant holds no digest.
        if (roadName != "dialog")
            faults.append({"wrong digest", kFontFiles, {{"wrongDigest", true}}});
        suffer(*road, faults);

        if (roadName != "batch")
            EVENTUALLY_EQUAL(document()->currentFontFamily(), font);
        road->close();
        QStringList keptNow = keptFonts();
        // Without the new font the list must equal the earlier one, order included.
        keptNow.removeOne(font);
        QCOMPARE(keptNow, kept);
    }

    void listsSurviveNonsense_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("body");
        // Gives six rows, from "menulist-empty" to "classic-types": three bodies for each of the
        // two kinds of font box.
        for (const bool classic : {false, true}) {
            const char *list = classic ? "classic" : "menulist";
            QTest::addRow("%s-empty", list) << classic << "";
            QTest::addRow("%s-html", list) << classic << "<html>{";
            QTest::addRow("%s-types", list) << classic << kWrongTypes;
        }
    }

    void listsSurviveNonsense()
    {
        QFETCH(bool, classic);
        QFETCH(QString, body);
        // Set before the application starts, so that its first requests get the nonsense as well.
        // Requests below "/account/" have an entry of their own without effects.
        service().addFault("/", {{"body", body}});
        service().addFault("/account/", {});
        startOnWord(classic);
        applyLocalFont();
        const QStringList kept = keptFonts();
        const QString before = belongings(document());

        user::chooseMenu({"Format", "Font…"});
        QWidget *cancel = ui::findText("Cancel", ui::find("VxShellDialog"));
        user::click(cancel);
        EVENTUALLY(!ui::isShown("VxShellDialog"));

        openFontBox();
        if (classic) {
            // The classic box has nothing to recommend and shows just that, while the menu list
            // below offers a retry.
            QCOMPARE(recommendations(), QStringList());
        } else {
            user::click(ui::find("FontSetButton"));
            QWidget *panel = ui::find("VOlfMenuListFontsSetPanel");
            QWidget *retry = ui::findText("retry", panel);
            // Cleared before the click, since the retry sends its request at once and must get a
            // proper answer.
            service().clearFaults();
            user::click(retry);
            EVENTUALLY(!ui::rowTexts(panel).isEmpty());
        }
        closeFontBox();
        QCOMPARE(keptFonts(), kept);
        QCOMPARE(belongings(document()), before);
    }

    void namesCannotLeaveTheProfile()
    {
        const QTemporaryDir outside(QDir::tempPath() + "/x-XXXXXX");
        // Climbs to the root and down again: "/tmp/x-AbCdEf" becomes eight times "../" followed by
        // "tmp/x-AbCdEf". Surplus steps up stay at the root, so the depth of the starting folder
        // need not be known. mid(1) drops the leading slash.
        const QString escape = QString("../").repeated(8) + outside.path().mid(1);
        const QByteArray victim = testfonts::renamed("victim");
        writeFile(outside.filePath("victim.ttf"), victim);
        const QString hostile = escape + "/planted";
        // The file name is harmless; the path sits in the family name inside the font. The service
        // knows the font only after rescan().
        writeFile(service().fontsFolder() + "/hostile.ttf", testfonts::renamed(hostile));
        service().rescan();
        QVERIFY(!service().font(hostile).isEmpty());

        const std::unique_ptr<Road> dialog = startFor("dialog");

        // From the service, as a search result.
        openFontBox();
        user::type("planted");
        user::click(ui::findRow(hostile));
        EVENTUALLY(ui::findRow(hostile).item->property("installState") == 3);
        while (ui::isShown("VPopupWidget"))
            user::press("Escape");

        // The row has reached its state, yet no private family may be registered, under this name
        // or another.
        QCOMPARE(standin::FontTable::instance()->privateFamilies(), QStringList());

        // From a page.
        const QString before = belongings(document());
        openStore();
        const QJsonObject font = service().font("Cabin");
        // allSettled() goes on even when calls are rejected, so the download count is asked after
        // all four have ended. The answer arrives later than evaluate() returns, hence the detour
        // over window.running; the closing 0 gives evaluate() a plain value instead of a promise.
        const QString script = R"(const name = '%1/victim';
            const order = {fontName: name, fontId: %2, urls: ['%3'], md5: '', vip: false, business: false,
                           price: 0, fileSize: 1, privilegeNames: []};
            Promise.allSettled([
                host.call('downloadOnlineFont', order),
                host.call('downloadAndReplaceOnlineFont', {...order, replaceFontName: '%4'}),
                host.call('deleteFont', {fontName: name}),
                host.call('deleteFonts', {fonts: name + ':' + name + '.ttf'}),
            ]).then(() => host.call('getDownloadCount')).then(answer => window.running = answer.result); 0)";
        ui::evaluate(script.arg(escape, font["id"].toVariant().toString(), font["download_url"].toString(),
                                kLocalFont));
        // The variable stays undefined until the last promise is resolved, so a valid value also
        // says that the four calls are over.
        EVENTUALLY(ui::evaluate("window.running").isValid());
        QCOMPARE(ui::evaluate("window.running").toInt(), 0);
        user::click(ui::find("webCloseButton"));
        EVENTUALLY(!ui::isShown("VOlFontWebpageWidget"));
        QCOMPARE(belongings(document()), before);

        // From the service, as the file name of a grant.
        dialog->open();
        // The id is that of the font being downloaded, so the entry fits the request; the path is
        // in the file name alone.
        const QJsonObject entry{{"mb_id", service().font(dialog->fonts().first())["id"]},
                                {"resource_name", escape + "/victim.ttf"},
                                {"storage_url", font["download_url"]}};
        const QJsonDocument grant({{"code", 0}, {"data", QJsonObject{{"lists", QJsonArray{entry}}}}});
        suffer(*dialog, {{"hostile grant", kGrants, {{"body", QString(grant.toJson())}}}});

        // Nothing may have been added next to the victim or have removed it; the comparison of its
        // bytes below shows that it was not overwritten either.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList("victim.ttf"));
        QCOMPARE(readFile(outside.filePath("victim.ttf")), victim);
    }
};

GLYPHORA_JOURNEY_MAIN(ServiceFaultJourney)
#include "servicefaultjourney.moc"
