/*
 * Tests the manager of the classic recent fonts, and the gallery rows that show its records,
 * against a service whose replies can be held, delayed or failed. A test signs a user in, reports
 * font uses to a manager, then waits for a status or compares what was stored, shown or uploaded.
 * Service, session, settings and record stores outlive a test, so init() signs out and clears them
 * for three users. Replies come in their own time, so several tests wait until a request is out
 * before they take the step that should overlap with it.
 */
#include "foundation/extendresource.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/settings.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "host/vshell/gallery/fontcommand.h"
#include "recent/recentfixture.h"
#include "recent/section/volgallerymodelrecentfontitem.h"
#include "recent/volrecentfontrecordmgr.h"

#include <QJsonArray>

namespace {

using Manager = VOlRecentFontRecordMgr;
using Status = SyncLogicStatus;

constexpr char kPreviewPath[] = "/deliver/preview/v1/infos";
// The closed-guide test needs a twelfth font, and localFont(11) is the last one registered.
constexpr int kLocalFontCount = 12;

QString localFont(int number)
{
    // 0 gives Local A and 11 gives Local L; past 25 the name no longer ends in a letter from A to
    // Z.
    return QStringLiteral("Local %1").arg(QChar('A' + number));
}

QString settingKey(const QString &user, const QString &name)
{
    return QStringLiteral("RecentFontSyncLogic/%1/%2").arg(user, name);
}

bool reaches(const Manager &manager, Status status)
{
    return eventually([&] { return manager.syncStatus() == status; });
}

// Carla, whose list no other machine fills, with sync on.
[[nodiscard]] bool startSyncing(const Manager &manager)
{
    // The broadcast below names no user, so the login has to be through before it is sent.
    if (!signInAs(kCarla))
        return false;
    Manager::broadcastEnabledAndSync("2");
    return reaches(manager, Status::Synced);
}

// Reads the store afresh, so it shows what a manager has saved and not the uses it still holds in
// memory.
VOlRecentFontRecords::UseCounts storedUses(const QString &user)
{
    VOlRecentFontRecords records;
    records.load(RecentStore::Local, user);
    return records.pendingUses();
}

RecentFontRecordPtr cloudRecord(const QString &name)
{
    auto record = std::make_shared<VOlRecentFontRecord>();
    record->font_name = name;
    record->font_id = idOf(service().font(name));
    return record;
}

} // namespace

class ClassicRecentTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void init();

    void pendingUsesStayWithTheirUser();
    void usesDuringASyncStayPending_data();
    void usesDuringASyncStayPending();
    void closedGuideUploadsEachUseOnce();
    void syncThatEndsAfterSwitchingOffLeavesItOff_data();
    void syncThatEndsAfterSwitchingOffLeavesItOff();
    void lateUploadLeavesTheNextUserAlone();
    void recentRecordsAreFilteredByKindAndAge();
    void refilledRowForgetsItsPreviousFont();
    void rowKeepsAFontsFamilyAndNoticesItsRemoval();
    // Last, because the application's own manager lives on after it.
    void listWithoutItsEndKeepsItsRows();
};

void ClassicRecentTest::initMain()
{
    for (int number = 0; number < kLocalFontCount; ++number)
        TestProfile::current().addSystemFont(localFont(number));
}

void ClassicRecentTest::init()
{
    // The log-out has to be noticed before the stores are emptied; otherwise a user still signed
    // in would be carried into the next test.
    standin::Session::instance()->signOut();
    QVERIFY(eventually([] { return !isLoggedIn(); }));
    resetService();
    for (const QString user : {kAda, kBo, kCarla}) {
        // Saving empty records overwrites what an earlier test left in either store.
        for (const RecentStore kind : {RecentStore::Local, RecentStore::Server})
            VOlRecentFontRecords().save(kind, user);
        for (const char *name : {"LocalEnbaled", "PushOnBackground", "GuideShown"})
            setCommonPluginSettingValue("glyphora", settingKey(user, name), false);
    }
}

void ClassicRecentTest::pendingUsesStayWithTheirUser()
{
    Manager manager;
    QVERIFY(signInAs(kAda));
    manager.onRecentFontAdd(localFont(0));
    // Changing the user must file Ada's use under Ada, although Bo is signed in from here on.
    QVERIFY(signInAs(kBo));
    manager.onRecentFontAdd(localFont(1));
    standin::Session::instance()->signOut();
    QVERIFY(eventually([] { return !storedUses(kBo).isEmpty(); }));

    QCOMPARE(storedUses(kAda).keys(), QStringList{localFont(0)});
    QCOMPARE(storedUses(kBo).keys(), QStringList{localFont(1)});
    // Nor may a use land under an empty user id once nobody is signed in.
    QVERIFY(storedUses({}).isEmpty());
}

void ClassicRecentTest::usesDuringASyncStayPending_data()
{
    QTest::addColumn<QString>("slowRequest");
    QTest::addColumn<int>("requestsSent");
    // A sync first posts the uses and then reads the list on the same path. Holding the request
    // with font_name stops it at its first request, holding the one with second_menu at its
    // second.
    QTest::newRow("during the upload") << "font_name" << 1;
    QTest::newRow("while the list is read") << "second_menu" << 2;
}

void ClassicRecentTest::usesDuringASyncStayPending()
{
    QFETCH(QString, slowRequest);
    QFETCH(int, requestsSent);
    Manager manager;
    QVERIFY(startSyncing(manager));
    // Starts the count of requests anew, so that the wait below sees those of the second sync.
    resetService();
    service().addFault(kListPath, answeringHeld({{"contains", slowRequest}}));

    manager.onRecentFontAdd(localFont(0));
    manager.onTimeToSyncRecords();
    QVERIFY(eventually([&] { return service().requests(kListPath).size() >= requestsSent; }));
    // Shows that the sync is still open when the next two uses come in.
    QCOMPARE(manager.syncStatus(), Status::Syncing);
    manager.onRecentFontAdd(localFont(0));
    manager.onRecentFontAdd(localFont(11));
    service().releaseHeld();
    QVERIFY(reaches(manager, Status::Synced));

    // Local A was used once before and once during the sync. The upload covers the first use, so
    // one is left, neither two nor none.
    QCOMPARE(storedUses(kCarla), (VOlRecentFontRecords::UseCounts{{localFont(0), 1}, {localFont(11), 1}}));
    const RecentFontRecordList shown = manager.viewRecords();
    QCOMPARE((QSet{shown.at(0)->font_name, shown.at(1)->font_name}), (QSet{localFont(0), localFont(11)}));
}

void ClassicRecentTest::closedGuideUploadsEachUseOnce()
{
    Manager manager;
    QVERIFY(signInAs(kAda));
    QVERIFY(reaches(manager, Status::GuideReady));
    QCOMPARE(manager.otherDeviceRecords().size(), 5);
    Manager::broadcastGuideClosed();
    QVERIFY(reaches(manager, Status::Disabled));

    // The eleventh font starts an upload, and the twelfth another before the first has been answered.
    for (int number = 0; number < kLocalFontCount; ++number)
        manager.onRecentFontAdd(localFont(number));
    // Local L goes out with the later upload. Had that one repeated the uses the first still had
    // in flight, Local A would add up to 2.
    QVERIFY(eventually([] { return uploadedUses(localFont(11)) == 1; }));
    QCOMPARE(uploadedUses(localFont(0)), 1);
    QCOMPARE(manager.syncStatus(), Status::Disabled);
}

void ClassicRecentTest::syncThatEndsAfterSwitchingOffLeavesItOff_data()
{
    QTest::addColumn<QJsonObject>("fault");
    // Both rows delay the reading of the list, and the second also lets it fail, as a sync can end
    // either way.
    QTest::newRow("success") << QJsonObject{{"contains", "second_menu"}};
    QTest::newRow("failure") << QJsonObject{{"contains", "second_menu"}, {"status", 500}};
}

void ClassicRecentTest::syncThatEndsAfterSwitchingOffLeavesItOff()
{
    QFETCH(QJsonObject, fault);
    Manager manager;
    QVERIFY(startSyncing(manager));
    service().addFault(kListPath, answeringLate(fault));
    manager.onTimeToSyncRecords();
    Manager::broadcastDisableSyncOnLocal(false);
    QVERIFY(reaches(manager, Status::Disabled));

    // The late reply ends the old sync, and that end must not replace Disabled with a status of
    // its own.
    QVERIFY(allRepliesArrive());
    QCOMPARE(manager.syncStatus(), Status::Disabled);
}

void ClassicRecentTest::lateUploadLeavesTheNextUserAlone()
{
    Manager manager;
    QVERIFY(startSyncing(manager));
    service().addFault(kListPath, answeringHeld({{"contains", "font_name"}}));
    manager.onRecentFontAdd(localFont(0));
    manager.onTimeToSyncRecords();

    // Set before Bo signs in, so that the manager finds sync on for him at the login and shows his
    // five fonts.
    setCommonPluginSettingValue("glyphora", settingKey(kBo, "LocalEnbaled"), true);
    QVERIFY(signInAs(kBo));
    QVERIFY(eventually([&] { return manager.viewRecords().size() == 5; }));
    // The same font as in Carla's held upload: were her answer applied to Bo's records, it would
    // clear this use and leave 0 where 1 is expected.
    manager.onRecentFontAdd(localFont(0));
    QVERIFY(allRepliesArrive());

    QCOMPARE(manager.syncStatus(), Status::Synced);
    // Makes the manager save, as storedUses() sees just the store.
    manager.onAppAboutQuit();
    QCOMPARE(storedUses(kBo).value(localFont(0)), 1);
}

void ClassicRecentTest::recentRecordsAreFilteredByKindAndAge()
{
    VOlRecentFontRecords records;
    const auto use = [&](const QString &name, qint64 id, int daysAgo) {
        // The record is shared with the list, so what is set on it after touch() is what gets
        // saved.
        const RecentFontRecordPtr record = records.touch(name);
        record->font_id = id;
        record->update_time = QDateTime::currentDateTime().addDays(-daysAgo).toSecsSinceEpoch();
    };
    use(localFont(0), 0, 3);
    use(localFont(1), 0, 1);
    use(localFont(2), 0, 9);
    use("Cloud", 7, 2);
    records.save(RecentStore::Local, kAda);
    QVERIFY(signInAs(kAda));

    const Manager manager;
    // Id 0 marks a local font. Of the ages 3, 1 and 9 days the last lies beyond the 7 asked for,
    // and the rest come newest first; a limit of 1 leaves just the newest.
    QCOMPARE(manager.recentRecords(false, 7, 10), (QStringList{localFont(1), localFont(0)}));
    QCOMPARE(manager.recentRecords(false, 7, 1), QStringList{localFont(1)});
    QCOMPARE(manager.recentRecords(true, 7, 10), QStringList{"Cloud"});
}

void ClassicRecentTest::refilledRowForgetsItsPreviousFont()
{
    QVERIFY(signInAs(kAda));
    QCOMPARE(download(orderFor(service().font("Swift"))), 0);
    VGalleryAbstractModel model(nullptr, nullptr);
    auto *row = new VOlGalleryModelRecentFontItem(&model);
    service().addFault(kPreviewPath, answeringLate());
    row->setRecord(cloudRecord("Swift"));
    QVERIFY(row->isDownloaded());
    // The request must be out before the row is refilled, or there would be no reply for Swift to
    // come too late.
    QVERIFY(eventually([] { return !service().requests(kPreviewPath).isEmpty(); }));

    const RecentFontRecordPtr next = cloudRecord("Balker");
    row->setRecord(next);
    QVERIFY(!row->isDownloaded());
    QCOMPARE(row->fontName(), "Balker");
    // Swift's preview must not write its name or id into the row that now shows Balker.
    QVERIFY(allRepliesArrive());
    QCOMPARE(row->fontName(), "Balker");
    QCOMPARE(row->fontId(), next->font_id);
}

void ClassicRecentTest::rowKeepsAFontsFamilyAndNoticesItsRemoval()
{
    QVERIFY(signInAs(kAda));
    const RecentFontRecordPtr record = cloudRecord("Lato Black");
    QCOMPARE(download(orderFor(service().font("Lato Black"))), 0);
    // Name and family differ here, so a preview reply that overwrote the family would show in the
    // comparison below.
    controller().addFontInfo("Lato Black", record->font_id, false, 0, false, "Lato", "Black");
    QVERIFY(record->inHostOnlineFontList());
    VGalleryAbstractModel model(nullptr, nullptr);
    auto *row = new VOlGalleryModelRecentFontItem(&model);
    row->setRecord(record);
    // Waits for the request first, because before it is sent there is no reply to wait for.
    QVERIFY(eventually([] { return !service().requests(kPreviewPath).isEmpty(); }) && allRepliesArrive());
    QCOMPARE(controller().getFontDataByName("Lato Black").m_fontFamily, "Lato");

    QVERIFY(controller().uninstallFont("Lato Black"));
    // The same record again: the row has to look anew whether the font is there, and not keep its
    // earlier answer.
    row->setRecord(record);
    QVERIFY(!row->isDownloaded());
}

void ClassicRecentTest::listWithoutItsEndKeepsItsRows()
{
    registerExtendResource();
    FontCommand command;
    VxMainWindow window;
    VxGalleryFontComboBox *box = command.createBox(FontCommand::BoxForm::ToolBar, &window);
    // Declared after the command and the window, so it is destroyed before them.
    VOlFont section(box);
    VGalleryAbstractModel *model = box->model();
    // Taken before the five recent fonts come in, which the next line waits for.
    const int hostRows = model->count();
    QVERIFY(eventually([&] { return model->count() == hostRows + 5; }));
    model->removeElement(section.itemsLocator()->locateThemeFontsTitle());
    const int rows = model->count();

    QVERIFY(signInAs(kBo));
    Manager::broadcastEnabledAndSync("2");
    QVERIFY(reaches(*Manager::instance(), Status::Synced));
    // With the theme fonts title gone, neither the sync nor this call may change the number of
    // rows.
    section.initOfficialFontHoverMenu();
    QCOMPARE(model->count(), rows);
}

GLYPHORA_TEST_MAIN(ClassicRecentTest, VxApplication)
#include "classicrecenttest.moc"
