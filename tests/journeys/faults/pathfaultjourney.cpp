#include "faultjourney.h"

#include "host/vrt/hostconfig.h"
#include "support/loggedevents.h"
#include "support/testfonts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A folder outside the profile, with a font in it that a hostile path aims at.
class Outside
{
public:
    Outside() { writeFile(victim(), m_font); }

    // Leads here from any folder of the profile.
    QString escape() const { return QString("../").repeated(8) + m_folder.path().mid(1); }
    QString victim() const { return m_folder.filePath("victim.ttf"); }

    bool isUntouched() const
    {
        const QStringList entries = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        return entries == QStringList("victim.ttf") && readFile(victim()) == m_font;
    }

private:
    const QTemporaryDir m_folder{QDir::tempPath() + "/x-XXXXXX"};
    const QByteArray m_font = testfonts::renamed("victim");
};

QJsonObject okReply(const QJsonValue &data)
{
    return {{"body", QString(QJsonDocument({{"result", "ok"}, {"data", data}}).toJson())}};
}

// What the body of an asynchronous function returns or throws, as a text.
QString runInPage(const QString &body)
{
    ui::evaluate("window.outcome = undefined; (async () => {" + body
                 + "})().then(String, String).then(text => window.outcome = text); 0");
    // Read once: a second look may come too late for a busy page, and find nothing.
    QVariant outcome;
    ui::waitUntil([&] { return (outcome = ui::evaluate("window.outcome")).isValid(); },
                  "the script's outcome");
    return outcome.toString();
}

void closePopups()
{
    while (ui::isShown("VPopupWidget"))
        user::press("Escape");
}

} // namespace

// The service or a page gives a name, an id or a type that is a path.
class PathFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void namesCannotLeaveTheProfile()
    {
        const Outside outside;
        const QString escape = outside.escape();
        const QString hostile = escape + "/planted";
        writeFile(service().fontsFolder() + "/hostile.ttf", testfonts::renamed(hostile));
        service().rescan();
        QVERIFY(!service().font(hostile).isEmpty());

        setRemote(standin::remoteconfig::kFeatures, "PlumeReportKeyword", true);
        const std::unique_ptr<Road> dialog = startFor("dialog");
        const QString before = belongings(document());

        // From the service, as a search result.
        openFontBox();
        user::type("planted");
        ui::waitUntil([] { return hasSearched("planted"); }, "the search");
        user::click(ui::findRow(hostile));
        EVENTUALLY(ui::findRow(hostile).item->property("installState") == 3);
        closePopups();
        QCOMPARE(belongings(document()), before);

        // From a page.
        openStore();
        const QJsonObject font = service().font("Cabin");
        const QString script = R"(const name = '%1/victim';
            const order = {fontName: name, fontId: %2, urls: ['%3'], md5: '', vip: false, business: false,
                           price: 0, fileSize: 1, privilegeNames: []};
            await Promise.allSettled([
                host.call('downloadOnlineFont', order),
                host.call('downloadAndReplaceOnlineFont', {...order, replaceFontName: '%4'}),
                host.call('deleteFont', {fontName: name}),
                host.call('deleteFonts', {fonts: name + ':' + name + '.ttf'}),
            ]);
            return (await host.call('getDownloadCount')).result;)";
        const QString id = font["id"].toVariant().toString();
        QCOMPARE(runInPage(script.arg(escape, id, font["download_url"].toString(), kLocalFont)), "0");
        closeStore();
        QCOMPARE(belongings(document()), before);

        // From the service, as the file name of a grant. The planted font would be refused again on the
        // retry, and the Font dialog may well offer it first.
        QVERIFY(QFile::remove(service().fontsFolder() + "/hostile.ttf"));
        service().rescan();
        dialog->open();
        const QJsonObject entry{{"mb_id", service().font(dialog->fonts().first())["id"]},
                                {"resource_name", escape + "/victim.ttf"},
                                {"storage_url", font["download_url"]}};
        const QJsonDocument grant({{"code", 0}, {"data", QJsonObject{{"lists", QJsonArray{entry}}}}});
        suffer(*dialog, {{"hostile grant", kGrants, {{"body", QString(grant.toJson())}}}});

        QVERIFY(outside.isUntouched());
    }

    void fontIdsCannotLeaveTheProfile()
    {
        const Outside outside;
        const QString id = outside.escape() + "/victim";
        const QJsonObject sound = service().addFont("Quill Sound");
        QJsonObject hostile = service().addFont("Quill Hostile");
        hostile["id"] = id;
        setRemote(standin::remoteconfig::kFeatures, "PlumeReportKeyword", true);
        const std::unique_ptr<Road> menuList = startFor("menulist");
        const QString before = belongings(document());

        // From the service: a font whose id is no number is not offered.
        service().addFault("/catalogue",
                           okReply(QJsonObject{{"total", 2}, {"items", QJsonArray{hostile, sound}}}));
        openFontBox();
        user::type("quill");
        ui::waitUntil([] { return hasSearched("quill"); }, "the search");
        ui::findRow("Quill Sound");
        QVERIFY(!ui::rowTexts().contains("Quill Hostile"));
        user::press("Ctrl+A");
        user::press("Backspace");
        closePopups();

        // From a page, to the native functions, which take ids as texts.
        user::click(ui::find("TpOnlineFontTab"));
        ui::findElement("h1", "No fonts are missing");
        const QString natives = R"(const id = '%1';
            const functions = await host.extension('glyphora');
            const downloader = await functions.Downloader();
            const downloaded = await new Promise(async end => {
                const {code} = await downloader.start([id], false, end, () => {}, () => {});
                if (code !== -1)
                    end(false);
            });
            const installed = await functions.installFont('', id, '%2', false);
            const removed = await functions.uninstallFont(id, id);
            return [downloaded, installed.errMsg, removed.errMsg].join();)";
        QCOMPARE(runInPage(natives.arg(id, outside.victim())),
                 "false,Failed to install font,Failed to uninstall font");
        user::click(ui::find("TaskPaneClose"));
        QCOMPARE(belongings(document()), before);

        // From a page, to its script object, where such an id counts as 0.
        openStore();
        const QString order =
            R"(const ended = new Promise(end => host.on('downloadFailed', ({id}) => end(id)));
            await host.call('downloadOnlineFont', {fontName: 'Quill Hostile', fontId: '%1', urls: [], md5: '',
                vip: false, business: false, price: 0, fileSize: 1, privilegeNames: []});
            return ended;)";
        QCOMPARE(runInPage(order.arg(id)), "0");
        closeStore();
        QCOMPARE(belongings(document()), before);

        service().clearFaults();
        downloadsAndApplies(*menuList);
        QVERIFY(outside.isUntouched());
    }

    void resourcesCannotLeaveTheProfile()
    {
        const Outside outside;
        const QJsonObject sound = service().call("GET", "/textresources?type=wordart").data()[0].toObject();
        QJsonArray hostile;
        for (const char *key : {"resType", "id", "name"}) {
            for (const QString &path : {QString(".."), outside.escape(), outside.escape() + "/victim.ttf"}) {
                QJsonObject resource = sound;
                resource["name"] = "victim.ttf";
                resource[key] = path;
                hostile << resource;
            }
        }
        service().addFault("/textresources", okReply(hostile));
        startOnWord();

        // From the service. The page knows no such type, but it offers the other six.
        user::click(ui::find("TpPlumeWordArtTab"));
        ui::findElement(".tile");
        QCOMPARE(ui::evaluate("document.querySelectorAll('.tile').length").toInt(), 6);
        user::click(ui::findElement(".tile[data-id='..']"));
        ui::findElement(".tile.failed[data-id='..']");

        // From a page. Slashes are dropped and a file is known by its last name, so only ".." has to be
        // refused.
        const QString calls = R"(const outcomes = [];
            for (const resource of %1) {
                for (const slot of ['downloadResource', 'insertOnlineResource']) {
                    const {ok} = await host.call(slot, resource);
                    outcomes.push(ok ? 'taken' : 'refused');
                    while (ok && !(await host.call('isResourceExist', resource)).result.exist);
                }
            }
            return outcomes.join(' ');)";
        QCOMPARE(runInPage(calls.arg(QString(QJsonDocument(hostile).toJson()))),
                 QString("refused refused taken taken taken taken ").repeated(3).trimmed());
        QVERIFY(outside.isUntouched());
    }
};

GLYPHORA_JOURNEY_MAIN(PathFaultJourney)
#include "pathfaultjourney.moc"
