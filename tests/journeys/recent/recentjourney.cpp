/*
 * Drives the application's font drop-down as a user would and checks its recent fonts while sync
 * is off, on, failing or switched from another application. The tests click and hover, then read
 * rows and status back from the font box's model and compare them with the requests and events
 * that the service and the profile recorded. Slots whose names begin with phase run in a further
 * application, beside a test or after it has quit. Where two run side by side, announcements keep
 * them in step, so a step moved on one side needs its partner moved too.
 */
#include "journeys/gallery/classicjourney.h"

#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "host/session/session.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTreeWidget>

#include <algorithm>
#include <csignal>

namespace {

// Fetching and uploading share this route; uploads() and listFetches() tell them apart by the
// request's method.
constexpr char kListRoute[] = "/user/cloud_lateuse/v1/font_cloud_lateuse";
constexpr char kSwitchRoute[] = "/user/cloud_lateuse/v1/font_cloud_switch";
// How long an application waits for another that does not take its message.
constexpr int kSendTimeoutMs = 5000;
constexpr char kSecondPopup[] = "subFontsPopupWidget";
constexpr char kRecentTitle[] = "最近使用字体";
constexpr char kGuideTitle[] = "Records on other device";
constexpr char kMoreRow[] = "More recent used fonts";

// The first account has seventeen fonts from another machine and sync off; the second has five and sync on.
const QStringList kFirstAccountsRows{"Kaushan Script", "Vollkorn", "DejaVu Serif",
                                     "Comfortaa",      "Lato",     kMoreRow};
const QStringList kSecondAccountsRows{"Smiley Sans Oblique", "AR PL KaitiM GB", "WenQuanYi Micro Hei",
                                      "AR PL SungtiL GB", "Fira Code"};

QString localFont(int number)
{
    return QStringLiteral("Local %1").arg(QChar('A' + number));
}

// Reads the uses stored for one account. A missing value, unreadable JSON and a missing "data" key
// all end as an empty array, because Qt's JSON types turn them into empty values.
QJsonArray pendingUses(const QString &user)
{
    const QVariant stored = vrt::vcc::value("zedadedor/plugins/glyphora/orb/recent/localdata", {}, {user});
    return QJsonDocument::fromJson(stored.toByteArray())["data"].toArray();
}

QList<QJsonObject> uploads()
{
    QList<QJsonObject> bodies;
    for (const ServiceControl::Request &request : service().requests(kListRoute)) {
        if (request.method == "POST")
            bodies << request.json();
    }
    return bodies;
}

// Counts for the whole service, so fetches from several running applications add up;
// applicationsHearEachOther() depends on that.
int listFetches()
{
    const QList<ServiceControl::Request> requests = service().requests(kListRoute);
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const auto &request) { return request.method == "GET"; }));
}

} // namespace

class RecentJourney : public ClassicJourney
{
    Q_OBJECT
private slots:
    void guideSwitchesSyncOnInEveryApplication();
    void phaseFollowsTheSwitch();
    void closedGuideStaysAway();
    void secondPopupHoldsTheRest_data();
    void secondPopupHoldsTheRest();
    void eleventhFontIsUploaded();
    void failedSyncOffersARetry();
    void phaseSwitchesSyncOff();
    void rowsFollowTheHostWhileSyncIsOff();
    void recommendationKnowsTheRecentFonts();
    void officialFontsCanBeDownloaded();
    void historySurvivesARestart();
    void phaseShowsTheHistory();
    void applicationsHearEachOther();
    void phaseSendsAndIsKilled();

private:
    // The visible items between a heading of the drop-down and the next one: its buttons, or else its rows.
    QList<VGalleryModelAbstractItem *> itemsBelow(const QString &title, bool buttons) const;
    QStringList rowsBelow(const QString &title = kRecentTitle) const;
    QString status() const;
    ui::Row guideButton(int index) const;
    void openDropDown();
    void apply(const QString &font);
    void syncFirstAccount();
    QStringList reportedClicks();
};

// A title item opens the block when its text matches and closes it otherwise, so headings
// themselves are not collected. A missing heading gives an empty list, the same as a heading with
// nothing visible below it.
QList<VGalleryModelAbstractItem *> RecentJourney::itemsBelow(const QString &title, bool buttons) const
{
    const VGalleryAbstractModel *model = fontBox()->model();
    QList<VGalleryModelAbstractItem *> items;
    bool inside = false;
    for (int index = 0; index < model->count(); ++index) {
        VGalleryModelAbstractItem *item = model->element(index);
        if (qobject_cast<VGalleryModelTitleItem *>(item))
            inside = item->text() == title;
        else if (inside && item->isVisible() && item->isInExpandingRight() == buttons)
            items << item;
    }
    return items;
}

QStringList RecentJourney::rowsBelow(const QString &title) const
{
    QStringList texts;
    for (const VGalleryModelAbstractItem *item : itemsBelow(title, false))
        texts << item->text();
    return texts;
}

QString RecentJourney::status() const
{
    // value(0) gives a null pointer when the heading is missing or has no button, and the status
    // then reads as empty text. closedGuideStaysAway() waits for that to know that the sign-out
    // has arrived.
    const VGalleryModelAbstractItem *button = itemsBelow(kRecentTitle, true).value(0);
    return button ? button->text() : QString();
}

// Button 0 switches sync on and button 1 closes the guide. The guide has to be showing, as at()
// requires an index inside the list.
ui::Row RecentJourney::guideButton(int index) const
{
    return {ui::findRow(kGuideTitle).view, itemsBelow(kGuideTitle, true).at(index)};
}

// Leaves an open drop-down as it is, so that a popup hovered open before apply() is not disturbed.
void RecentJourney::openDropDown()
{
    if (!fontBox()->popupWidget()->isVisible())
        openFontBox();
}

// Returns once the document reports the family. If the document has this font already, the wait is
// met at once, so a test that applies a font again puts another one in between.
void RecentJourney::apply(const QString &font)
{
    openDropDown();
    user::click(ui::findRow(font, fontBox()->popupWidget()));
    ui::waitUntil([&] { return document()->currentFontFamily() == font; }, font + " in the document");
}

// Needs a started application whose first account still has its guide, since the click goes to the
// guide's first button.
void RecentJourney::syncFirstAccount()
{
    signIn("1001");
    openDropDown();
    user::click(guideButton(0));
    ui::waitUntil([this] { return status() == "Synced"; }, "the first sync");
}

// Joins page and element, as in "recent/font". The list covers the whole profile and keeps
// growing, so later checks skip what earlier steps reported.
QStringList RecentJourney::reportedClicks()
{
    QStringList elements;
    for (const QJsonObject &event : profile().events()) {
        if (event["event"] == "plume_font_recentcloud_click")
            elements << event["fields"]["page_name"].toString() + '/'
                            + event["fields"]["page_element"].toString();
    }
    return elements;
}

void RecentJourney::guideSwitchesSyncOnInEveryApplication()
{
    startClassic();
    // One of the account's fonts. Without any recent font there would be no heading to show the status.
    apply("DejaVu Serif");
    signIn("1001");
    startPhase("phaseFollowsTheSwitch");
    // The other application has seen the guide by now. Clicking earlier could take the guide away
    // before it had looked.
    waitForAnnouncement("guide");
    openDropDown();
    EVENTUALLY_EQUAL(rowsBelow(kGuideTitle).size(), 5);
    ui::screenshot("guide");

    // Holding the list request keeps the status at "Syncing" until the faults are cleared;
    // otherwise a quick answer could replace it before it is read.
    service().addFault(kListRoute, {{"held", true}});
    user::click(guideButton(0));
    EVENTUALLY_EQUAL(status(), "Syncing");
    service().clearFaults();
    EVENTUALLY_EQUAL(status(), "Synced");
    // "DejaVu Serif" was applied here and is also the account's third font: it shows up once, in
    // the account's place.
    QCOMPARE(rowsBelow(), kFirstAccountsRows);
    QVERIFY(rowsBelow(kGuideTitle).isEmpty());
    EVENTUALLY_EQUAL(reportedClicks(), QStringList{"promotion/enable_sync_promotion"});

    waitForAnnouncement("synced");
    user::click(ui::findRow("Synced"));
    EVENTUALLY_EQUAL(status(), "Enable sync");
    QCOMPARE(rowsBelow(), QStringList{"DejaVu Serif"});
    QVERIFY(finishPhase());
}

// Makes no click of its own, so the changes of status seen here have to come from the application
// in guideSwitchesSyncOnInEveryApplication(). The rows are read from the model without opening the
// drop-down.
void RecentJourney::phaseFollowsTheSwitch()
{
    startClassic("sld");
    EVENTUALLY_EQUAL(rowsBelow(kGuideTitle).size(), 5);
    announce("guide");
    EVENTUALLY_EQUAL(status(), "Synced");
    QCOMPARE(rowsBelow(), kFirstAccountsRows);
    announce("synced");
    EVENTUALLY_EQUAL(status(), "Enable sync");
    QCOMPARE(rowsBelow(), QStringList{"DejaVu Serif"});
}

void RecentJourney::closedGuideStaysAway()
{
    startClassic();
    apply("DejaVu Sans");
    signIn("1001");
    openDropDown();
    user::click(guideButton(1));
    EVENTUALLY_EQUAL(status(), "Enable sync");
    QVERIFY(rowsBelow(kGuideTitle).isEmpty());

    signOut();
    EVENTUALLY_EQUAL(status(), "");
    signIn("1001");
    EVENTUALLY_EQUAL(status(), "Enable sync");
    QCOMPARE(rowsBelow(), QStringList{"DejaVu Sans"});
}

void RecentJourney::secondPopupHoldsTheRest_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void RecentJourney::secondPopupHoldsTheRest()
{
    QFETCH(bool, dark);
    options.dark = dark;
    startClassic();
    syncFirstAccount();
    user::hover(ui::findRow(kMoreRow));
    const QStringList rest = ui::rowTexts(ui::find(kSecondPopup));
    QCOMPARE(rest.size(), 11);
    QCOMPARE(rest.first(), "Dancing Script");
    user::hover(ui::findRow("Cabin", ui::find(kSecondPopup)));
    ui::screenshot(dark ? "more-dark" : "more-light");

    user::click(ui::findRow("Cabin", ui::find(kSecondPopup)));
    EVENTUALLY_EQUAL(document()->currentFontFamily(), "Cabin");
    QVERIFY(isInstalled("Cabin"));
    EVENTUALLY_EQUAL(rowsBelow().value(0), "Cabin");

    openDropDown();
    user::hover(ui::findRow(kMoreRow));
    user::click(ui::findRow("View all recent font records"));
    const auto *records = ui::find<QTreeWidget>("QTreeWidget", ui::find("RecentRecordsDialog"));
    // "Cabin" was among the account's seventeen fonts already, so using it again adds no record.
    EVENTUALLY_EQUAL(records->topLevelItemCount(), 17);
    EVENTUALLY(!fontBox()->popupWidget()->isVisible());
    ui::screenshot(dark ? "records-dark" : "records-light");
    // The first entry is the guide click from syncFirstAccount(), and mid(1) leaves it out.
    EVENTUALLY_EQUAL(reportedClicks().mid(1), (QStringList{"recent/font", "recent/check_all_records"}));

    user::press("Escape");
    EVENTUALLY(!ui::isShown("RecentRecordsDialog"));
    openDropDown();
    user::hover(ui::findRow(kMoreRow));
    const ui::Row allRecords = ui::findRow("View all recent font records");
    // The row is looked up before the fault is set, so the broken answer meets the request made by
    // the click. Its body is no JSON, which has to end in the message.
    service().addFault("/user/cloud_lateuse/v1/font_cloud_lateuse", {{"body", "<html>"}});
    user::click(allRecords);
    ui::findText("The records could not be loaded.");
}

void RecentJourney::eleventhFontIsUploaded()
{
    for (int number = 0; number < 11; ++number)
        profile().addSystemFont(localFont(number));
    startClassic();
    // With a list of its own, the second account is not seeded from the host's recent fonts later.
    VxRecentFontManager::instance()->addRecentFont("WenQuanYi Micro Hei");
    signIn("1002");
    openDropDown();
    user::click(ui::findRow("Enable sync"));
    EVENTUALLY_EQUAL(status(), "Synced");
    const QStringList secondAccountsRows = rowsBelow();
    QCOMPARE(secondAccountsRows.size(), 5);
    VxRecentFontManager::instance()->removeRecentFont("WenQuanYi Micro Hei");

    syncFirstAccount();
    service().clearRequests();
    for (int number = 0; number < 10; ++number) {
        apply(localFont(number));
        QCOMPARE(rowsBelow().first(), localFont(number));
    }
    // Ten uses stay on the machine. The eleventh sends the whole batch, "Local A" to "Local K", in
    // one request, and the stored uses are gone once the status is "Synced".
    QVERIFY(uploads().isEmpty());
    apply(localFont(10));
    EVENTUALLY_EQUAL(uploads().size(), 1);
    QCOMPARE(uploads().first()["list"].toArray().size(), 11);
    EVENTUALLY_EQUAL(status(), "Synced");
    QVERIFY(pendingUses("1001").isEmpty());

    signIn("1002");
    EVENTUALLY_EQUAL(rowsBelow(), secondAccountsRows);
}

void RecentJourney::failedSyncOffersARetry()
{
    startClassic();
    apply("DejaVu Sans");
    signIn("1002");
    openDropDown();
    const ui::Row enable = ui::findRow("Enable sync");
    service().stop();
    user::click(enable);
    const ui::Row retry = ui::findRow("Sync error");
    ui::screenshot("sync-error");
    user::click(retry);
    EVENTUALLY_EQUAL(status(), "Please retry later");

    // The service has to be back before the next application starts, because the phase expects the
    // account's fonts and "Synced" without enabling sync again.
    service().start();
    quit();
    QVERIFY(runPhase("phaseSwitchesSyncOff"));
}

void RecentJourney::phaseSwitchesSyncOff()
{
    startClassic();
    openDropDown();
    EVENTUALLY_EQUAL(rowsBelow().value(0), kSecondAccountsRows.first());
    user::click(ui::findRow("Synced"));
    EVENTUALLY_EQUAL(status(), "Enable sync");
    QCOMPARE(rowsBelow(), QStringList{"DejaVu Sans"});
}

void RecentJourney::rowsFollowTheHostWhileSyncIsOff()
{
    for (int number = 0; number < 9; ++number)
        profile().addSystemFont(localFont(number));
    startClassic();
    signIn("1003");
    // Ten uses of nine fonts, with "Local E" twice. The repeated font takes one row, not two, and
    // the list holds eight, so one of the nine has dropped out.
    for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 4})
        apply(localFont(number));
    QCOMPARE(rowsBelow().size(), 8);
    QCOMPARE(rowsBelow(), VxRecentFontManager::instance()->recentFontNames());

    // A font that was only just downloaded can be applied again from its recent row.
    const QString cloudFont = rowsBelow("Online Fonts").filter(QRegularExpression(".")).first();
    apply(cloudFont);
    EVENTUALLY_EQUAL(rowsBelow(), VxRecentFontManager::instance()->recentFontNames());
    user::press("Escape");
    // Another font in between makes the document change, so the second apply(cloudFont) has
    // something to wait for.
    apply(localFont(8));
    service().clearRequests();
    apply(cloudFont);
    // No file request means that the font applied from the recent row was taken from the machine
    // and not downloaded again.
    QVERIFY(service().requests("/files/fonts/").isEmpty());
    QCOMPARE(rowsBelow().first(), cloudFont);
}

void RecentJourney::recommendationKnowsTheRecentFonts()
{
    setRemote("53433", "preciseRecommend", true);
    startClassic();
    VxRecentFontManager::instance()->addRecentFont("DejaVu Serif");
    // Each document is asked about once.
    user::press("Ctrl+N");
    openDropDown();
    // Joins the names of all requests made so far. A request without names adds nothing, so one
    // for the first document does not spoil the comparison.
    const auto sentNames = [] {
        QVariantList names;
        for (const ServiceControl::Request &request : service().requests("/deliver/meta/v1/rec"))
            names += request.json().value("local_font_name").toArray().toVariantList();
        return names;
    };
    EVENTUALLY_EQUAL(sentNames(), QVariantList{"DejaVu Serif"});
}

void RecentJourney::officialFontsCanBeDownloaded()
{
    startClassic();
    user::chooseMenu({"View", "Official Document"});
    // Only a signed-in user is offered them, also one who signs in after the first opening.
    openDropDown();
    QVERIFY(rowsBelow("公文字体").isEmpty());
    user::press("Escape");
    signIn("1003");
    openDropDown();
    user::hover(ui::findRow("More official fonts"));
    QCOMPARE(
        ui::rowTexts(ui::find(kSecondPopup)),
        (QStringList{"Fangsong", "方正仿宋_GBK", "方正公文仿宋", "Hei (sans serif)", "方正公文黑体",
                     "Kai (regular script)", "方正楷体_GBK", "Xiaobiao Song (titles)", "方正小标宋_GBK"}));
    ui::screenshot("official");

    user::click(ui::findRow("方正公文黑体", ui::find(kSecondPopup)));
    EVENTUALLY_EQUAL(rowsBelow("公文字体"), (QStringList{"方正公文黑体", "More official fonts"}));
    // The popup had nine rows: four group titles and five fonts. The downloaded one was alone in
    // its group, so font and title both go and seven remain.
    EVENTUALLY_EQUAL(ui::rowTexts(ui::find(kSecondPopup)).size(), 7);
    ui::screenshot("official-after");
}

void RecentJourney::historySurvivesARestart()
{
    startClassic();
    syncFirstAccount();
    for (const char *font : {"Kaushan Script", "Vollkorn", "Comfortaa", "Lato"})
        apply(font);
    openDropDown();
    user::hover(ui::findRow(kMoreRow));
    apply("Cabin");
    quit();
    QVERIFY(runPhase("phaseShowsTheHistory"));
}

void RecentJourney::phaseShowsTheHistory()
{
    startClassic();
    window()->commands()->command("MoreOnlineFonts")->trigger();
    ui::findElement(".cards");
    // Five fonts were applied, and the setting keeps the latest four, newest first: "Kaushan
    // Script", the first one used, has dropped out.
    QCOMPARE(VCCPluginsSettings().value("glyphora/RecentOlFonts"), "Cabin;Lato;Comfortaa;Vollkorn");
    // Setting a select's value from script raises no change event in the browser, so the page
    // would not notice without the dispatched one.
    ui::evaluate("const kind = document.querySelector('select'); kind.value = 'Recently used'; "
                 "kind.dispatchEvent(new Event('change'))");
    EVENTUALLY_EQUAL(ui::evaluate("document.querySelector('.cards').children.length").toInt(), 4);
    for (const char *font : {"Vollkorn", "Comfortaa", "Lato", "Cabin"})
        QVERIFY2(ui::pageText().contains(font), font);
}

// Each application that hears "enable" writes the account's switch once.
void RecentJourney::applicationsHearEachOther()
{
    startClassic();
    apply("DejaVu Sans");
    signIn("1002");
    startPhase("phaseSendsAndIsKilled");
    openDropDown();
    const ui::Row enable = ui::findRow("Enable sync");
    waitForAnnouncement("ready");
    // The buttons stay until the service has answered.
    service().addFault(kSwitchRoute, {{"delayMs", 3000}});
    service().clearRequests();
    announce("go");
    user::click(enable);
    // Two applications hearing two clicks each make 2 x 2 = 4 writes; the cleared record keeps
    // earlier requests out.
    EVENTUALLY_EQUAL(service().requests(kSwitchRoute).size(), 4);
    // Each application hears both clicks and syncs twice, reading "Syncing" again for the second sync. Once
    // the four lists have been asked for, no sync is left to start.
    EVENTUALLY_EQUAL(listFetches(), 4);
    EVENTUALLY_EQUAL(status(), "Synced");

    announce("die");
    QVERIFY(!finishPhase());
    QElapsedTimer sinceClick;
    sinceClick.start();
    user::click(ui::findRow("Synced"));
    EVENTUALLY_EQUAL(status(), "Enable sync");
    // An application that waited for the killed one would need the whole send timeout. Finishing
    // sooner shows that the click was not held up by it.
    QVERIFY(sinceClick.elapsed() < kSendTimeoutMs);
}

void RecentJourney::phaseSendsAndIsKilled()
{
    startClassic("tbl");
    openDropDown();
    const ui::Row enable = ui::findRow("Enable sync");
    announce("ready");
    waitForAnnouncement("go");
    user::click(enable);
    waitForAnnouncement("die");
    // SIGKILL cannot be caught, so the application has no chance to tell the others that it is
    // going.
    raise(SIGKILL);
}

GLYPHORA_JOURNEY_MAIN(RecentJourney)
#include "recentjourney.moc"
