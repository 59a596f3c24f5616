/*
 * Tests three parts of the recent fonts: the records with their pending uses, the classic client
 * that exchanges them with the account, and the manager that merges its own list with the
 * account's and queues uses for upload. Answer turns a callback into something a test can wait
 * for, and Manager builds on it. Queues are read and written per user straight in the cache, so a
 * test can set the time of the last upload or look at the queue of a user who has signed out.
 * Faults on the service decide which replies come late.
 */
#include "foundation/account.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "menulist/data/volfpinfontmgr.h"
#include "recent/recentfixture.h"
#include "recent/volfrecentfontmgr.h"
#include "recent/volrecentfontrecords.h"
#include "recent/volrecentfontsynclogicserver.h"

#include <QWidget>

#include <optional>

namespace {

// Takes the answer of an operation that calls back with one or two flags.
struct Answer
{
    // The callback writes into this object, so the Answer has to live until the operation has
    // called back. The default for the second flag lets it serve operations that pass just one.
    auto callback()
    {
        return [this](bool first, bool second = false) {
            value = first;
            flag = second;
        };
    }
    // Waits for the answer, then takes it out, so that one Answer can serve several operations in
    // turn. Without an answer in time the result is false, whatever was expected. The second flag
    // is left in place and can be read after this call.
    bool is(bool expected)
    {
        return eventually([this] { return value.has_value(); }) && *std::exchange(value, {}) == expected;
    }

    std::optional<bool> value;
    bool flag = false;
};

// A manager that hears of logins, as the menu-list controller arranges it.
struct Manager : VOlfRecentFontMgr
{
    Manager() { hostAccount()->addObserver(this, SLOT(onLoginInfoChanged())); }

    bool switchSync(bool on)
    {
        Answer accepted;
        setSyncSwitch(on, accepted.callback());
        return accepted.is(true);
    }
    // Asking is not without effect: when the account's switch is on, the manager goes on to fetch
    // the account's list, which some tests use to start that fetch. A false result can also mean
    // that no answer came, so tests for off call syncIs(false).
    bool syncIs(bool on)
    {
        Answer state;
        requestSyncSwitch(state.callback());
        return state.is(on);
    }
    QStringList names() const { return namesOf(mergeServerFonts()); }
};

QString queueKey()
{
    return pluginCacheKeyPrefix() + "RecentFonts/NeedPushDatas/orb";
}

RecentFontPushQueue storedQueue(const QString &user)
{
    return pushQueueFromJson(
        JsonHelper::convertByteArrayToQJson(vrt::vcc::flushRead(queueKey(), {}, {user}).toByteArray()));
}

QStringList queuedNames(const QString &user)
{
    QStringList names;
    for (const RecentFontData &entry : storedQueue(user).items)
        names << entry.font.name;
    return names;
}

// An empty queue also resets the time of the last upload.
void storeQueue(const QString &user, const RecentFontPushQueue &queue)
{
    vrt::vcc::flushWrite(queueKey(), QJsonDocument(pushQueueToJson(queue)).toJson(), {user});
}

} // namespace

class RecentSyncTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void recordsKeepPendingUsesForEachUser();
    void recordsOfMissingLocalFontsAreDropped();
    void classicClientSyncsWithTheAccount();
    void classicClientRejectsUnusableReplies();
    void classicClientIgnoresTheLastUsersList();

    void keepsTheLastFiveFontsButNoPinnedOne();
    void aUseIsStoredOnceTheWindowIsPainted();
    void enablingSyncMergesTheAccountAndTellsOthers();
    void followsTheLogin();
    void uploadsTheQueueOnceADay();
    void fontsUsedDuringAnUploadStayQueued();
    void lateSwitchIsNotTheNewUsers();
    void lateUploadLeavesTheNewUsersQueue();
    void lateListStaysOutOnceSyncIsOff_data();
    void lateListStaysOutOnceSyncIsOff();
    void listThatOvertakesTheSwitchGoesWithIt();
};

void RecentSyncTest::init()
{
    standin::Session::instance()->signOut();
    resetService();
    writeCacheJson("RecentFonts/orb", {});
    for (const QString user : {kAda, kBo, kCarla}) {
        storeQueue(user, {});
        // Sets the switch on the server for each account without signing anybody in here; Bo's
        // alone is on.
        service().call("PUT", kSwitchPath, {{"state", user == kBo ? 1 : 0}}, service().signIn(user));
    }
    // Comes last, so that the calls made above are not counted as requests of the test.
    service().clearRequests();
}

void RecentSyncTest::recordsKeepPendingUsesForEachUser()
{
    QVERIFY(signInAs(kAda));
    VOlRecentFontRecords records;
    records.touch("DejaVu Sans");
    records.touch("DejaVu Serif");
    records.markSynced();
    records.touch("DejaVu Sans");
    records.touch("DejaVu Sans");
    // Counts fonts and not uses: DejaVu Sans has two new uses, and DejaVu Serif has none since
    // markSynced().
    QCOMPARE(records.pendingCount(), 1);
    records.save(RecentStore::Local);

    VOlRecentFontRecords loaded;
    loaded.load(RecentStore::Local);
    // A local save keeps just the fonts with pending uses, so DejaVu Serif is not among them.
    QCOMPARE(loaded.records().size(), 1);
    QCOMPARE(loaded.record("DejaVu Sans")->count, 2);
    QCOMPARE(loaded.record("DejaVu Sans")->origin, "PC_" + VDcInfoCDetail::getHdid());

    QVERIFY(signInAs(kBo));
    // Loading replaces what the object held, so Ada's record must not remain in Bo's empty list.
    loaded.load(RecentStore::Local);
    QVERIFY(loaded.records().isEmpty());
}

void RecentSyncTest::recordsOfMissingLocalFontsAreDropped()
{
    VOlRecentFontRecords records;
    records.fromJson(R"({"last_sync_time": 5, "data": []})");
    // With no data in it, the stored time of 5 is not taken over.
    QVERIFY(records.last_sync_time > 5);

    records.fromJson(
        R"({"last_sync_time": 5, "data": [{"font_name": "Gone"}, 3, {"font_name": "Cloud", "font_id": 1},
        {"font_name": "Cloud", "font_id": 19272267674}, {"font_name": "DejaVu Sans", "font_id": 7}]})");
    // Gone has no id and is not installed, and 3 is not an object, so both are dropped. Of the two
    // Cloud entries the later id stands; it needs more than 32 bits. DejaVu Sans is installed and
    // loses its id, as it counts as a local font.
    QCOMPARE(records.last_sync_time, 5);
    QCOMPARE(records.records().size(), 2);
    QCOMPARE(records.record("Cloud")->font_id, 19272267674);
    QVERIFY(!records.record("DejaVu Sans")->hasFontId());
}

void RecentSyncTest::classicClientSyncsWithTheAccount()
{
    QVERIFY(signInAs(kAda));
    VOlRecentFontSyncLogicServer client;
    Answer answer;
    client.requestCloudSwitch(answer.callback());
    // The first flag tells whether the request succeeded, the second what it found: the switch is
    // still off here, and on after enableCloudSwitch().
    QVERIFY(answer.is(true) && !answer.flag);
    client.requestIsCloudSync(answer.callback());
    QVERIFY(answer.is(true) && answer.flag);
    client.enableCloudSwitch(answer.callback());
    QVERIFY(answer.is(true));
    client.requestCloudSwitch(answer.callback());
    QVERIFY(answer.is(true) && answer.flag);

    VOlRecentFontRecords local;
    local.touch("DejaVu Sans");
    local.markSynced();
    client.uploadLateUse(local.records(), answer.callback());
    // With nothing pending the upload reports success without sending a request.
    QVERIFY(answer.is(true) && uploads().isEmpty());
    local.touch("Liberation Mono");
    client.uploadLateUse(local.records(), answer.callback());
    QVERIFY(answer.is(true));
    const QJsonArray uses{QJsonObject{{"count", 1}, {"font_name", "Liberation Mono"}, {"font_id", 0}}};
    // DejaVu Sans was marked as synced and is left out; a local font goes up with id 0.
    QCOMPARE(uploads().first().json(),
             (QJsonObject{{"app", 1}, {"origin", machineOrigin()}, {"list", uses}}));

    // With true the list goes to the store of the guide, and the one for normal syncs stays empty.
    client.requestLateUse(answer.callback(), true);
    QVERIFY(answer.is(true));
    VOlRecentFontRecords fetched;
    fetched.load(RecentStore::ServerGuide);
    QVERIFY(fetched.pendingCount() > 15 && fetched.record("Liberation Mono"));
    fetched.load(RecentStore::Server);
    QVERIFY(fetched.records().isEmpty());
}

void RecentSyncTest::classicClientRejectsUnusableReplies()
{
    QVERIFY(signInAs(kAda));
    VOlRecentFontSyncLogicServer client;
    Answer answer;
    // A failing status, a body that is not JSON and a result other than the expected one must each
    // be reported as failure by all three calls.
    for (const QJsonObject &fault :
         {QJsonObject{{"status", 500}}, QJsonObject{{"body", "<html>"}}, answering({{"result", "no"}})}) {
        service().addFault("/user/", fault);
        client.requestCloudSwitch(answer.callback());
        QVERIFY(answer.is(false));
        client.enableCloudSwitch(answer.callback());
        QVERIFY(answer.is(false));
        client.requestLateUse(answer.callback(), false);
        QVERIFY(answer.is(false));
    }
    // Null instead of data must count as failure and not as an empty list.
    service().addFault(kListPath, answeringData(QJsonValue::Null));
    client.requestLateUse(answer.callback(), false);
    QVERIFY(answer.is(false));
}

void RecentSyncTest::classicClientIgnoresTheLastUsersList()
{
    QVERIFY(signInAs(kBo));
    VOlRecentFontSyncLogicServer client;
    Answer answer;
    service().addFault(kListPath, answeringLate());
    client.requestLateUse(answer.callback(), false);
    QVERIFY(signInAs(kCarla));
    // The reply may still win the race against the login. If it did, the callback has already
    // reported success; if not, it has to report failure. Carla's store stays empty in both cases.
    const bool overtaken = !answer.value;
    QVERIFY(answer.is(!overtaken));
    QVERIFY(
        vrt::vcc::value(recentStoreKey("orb", RecentStore::Server), {}, {kCarla}).toByteArray().isEmpty());
}

void RecentSyncTest::keepsTheLastFiveFontsButNoPinnedOne()
{
    {
        QObject controller;
        auto *recent = new VOlfRecentFontMgr(&controller);
        (new VOlfPinFontMgr(&controller))->pinFont(fontNamed("Pinned"));
        QSignalSpy changed(recent, &VOlfRecentFontMgr::sigFontsChanged);
        // B is used twice and moves up instead of appearing twice. With the two fonts below that
        // makes six unpinned ones, so A, the oldest, falls out.
        for (const QString name : {"A", "B", "C", "D", "B", "Pinned"})
            recent->addRecentFont(fontNamed(name, "1"));
        recent->addRecentFont(fontNamed("Gone"));
        recent->addRecentFont(fontNamed("DejaVu Sans"));
        // Eight uses give seven signals, as the pinned font changes nothing.
        QCOMPARE(changed.size(), 7);
        // Newest first, though all were used within a second or two.
        QCOMPARE(namesOf(recent->mergeServerFonts()), (QStringList{"DejaVu Sans", "Gone", "B", "D", "C"}));
    }
    const QJsonArray stored = readCacheJson("RecentFonts/orb").value("items").toArray();
    QCOMPARE(stored.at(0)["name"].toString(), "DejaVu Sans");
    QCOMPARE(stored.at(0).toObject().size(), 15);

    // A local font that the machine lacks does not come back.
    QStringList names = Manager().names();
    // Sorted, because this checks which fonts come back and not their order. Gone has no id to
    // fetch it by and is missing.
    names.sort();
    QCOMPARE(names, (QStringList{"B", "C", "D", "DejaVu Sans"}));
}

void RecentSyncTest::aUseIsStoredOnceTheWindowIsPainted()
{
    const auto stored = [] {
        QStringList names;
        for (const QJsonValue item : readCacheJson("RecentFonts/orb").value("items").toArray())
            names << item["name"].toString();
        return names;
    };
    QObject controller;
    auto *recent = new VOlfRecentFontMgr(&controller);
    QWidget window;
    window.resize(100, 60);
    storewrites::holdUntilPainted(&window);
    recent->addRecentFont(fontNamed("A", "1"));
    recent->addRecentFont(fontNamed("B", "2"));
    QCOMPARE(namesOf(recent->mergeServerFonts()), (QStringList{"B", "A"}));
    // Lets the event loop run, so that a write merely put off to the next round would show up.
    QTest::qWait(0);
    QVERIFY(stored().isEmpty());
    window.show();
    QTRY_COMPARE(stored(), (QStringList{"B", "A"}));

    // A manager that goes first stores what waits as it goes.
    storewrites::holdUntilPainted(&window);
    recent->addRecentFont(fontNamed("C", "3"));
    // No events run between the use and the comparison, so the write has to happen in the
    // destructor.
    delete recent;
    QCOMPARE(stored(), (QStringList{"C", "B", "A"}));
    window.hide();
}

void RecentSyncTest::enablingSyncMergesTheAccountAndTellsOthers()
{
    QVERIFY(signInAs(kBo));
    Manager here;
    Manager elsewhere;
    // Bo's account starts with sync on, so it is switched off first to make the click below a real
    // change.
    QVERIFY(here.switchSync(false) && elsewhere.syncIs(false));
    here.addRecentFont(fontNamed("Fira Code", "7"));

    QSignalSpy clickedHere(&here, &Manager::sigSyncEnableChangedByClick);
    QSignalSpy clickedElsewhere(&elsewhere, &Manager::sigSyncEnableChangedByClick);
    QVERIFY(here.switchSync(true));
    const QStringList merged{"Fira Code", "Smiley Sans Oblique", "AR PL KaitiM GB", "WenQuanYi Micro Hei",
                             "AR PL SungtiL GB"};
    QTRY_COMPARE_WITH_TIMEOUT(here.names(), merged, kPatienceMs);
    // Fira Code is also in the account's list, but the merged list has it once and keeps the entry
    // from this side, with id 7. The fonts from the account get their details from the catalogue.
    QCOMPARE(here.mergeServerFonts().at(0).id, "7");
    QCOMPARE(here.mergeServerFonts().at(1).md5, service().font("Smiley Sans Oblique")["md5"].toString());
    // The other manager was not asked again; it must learn of the change by itself, yet emit no
    // click signal.
    QTRY_COMPARE_WITH_TIMEOUT(elsewhere.names().value(0), "Smiley Sans Oblique", kPatienceMs);
    QVERIFY(elsewhere.syncIs(true));
    QVERIFY(clickedHere.size() == 1 && clickedElsewhere.isEmpty());

    // A refused change must not be announced as a click, so the count stays at 1.
    service().addFault(kSwitchPath, {{"status", 500}});
    QVERIFY(!here.switchSync(false));
    QCOMPARE(clickedHere.size(), 1);
}

void RecentSyncTest::followsTheLogin()
{
    Manager manager;
    manager.addRecentFont(fontNamed("DejaVu Sans"));
    QSignalSpy buttonShown(&manager, &Manager::sigSyncBtnVisbleChanged);
    QVERIFY(signInAs(kBo));
    QTRY_COMPARE_WITH_TIMEOUT(manager.names().size(), 5, kPatienceMs);
    manager.addRecentFont(fontNamed("DejaVu Serif"));

    standin::Session::instance()->signOut();
    QVERIFY(eventually([&] { return buttonShown.size() == 2; }));
    QVERIFY(buttonShown.first().at(0).toBool() && !buttonShown.last().at(0).toBool());
    // The account's fonts go with the login, and the two used on this machine stay. DejaVu Sans
    // was used before anybody signed in, so it is not in Bo's queue.
    QCOMPARE(manager.names().size(), 2);
    QCOMPARE(queuedNames(kBo), QStringList{"DejaVu Serif"});
}

void RecentSyncTest::uploadsTheQueueOnceADay()
{
    QVERIFY(signInAs(kCarla));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // An upload an hour ago means that none is due yet.
    storeQueue(kCarla, {{}, now - 3600});
    {
        Manager manager;
        QVERIFY(manager.switchSync(true));
        for (const QString name : {"A", "B", "A"})
            manager.addRecentFont(fontNamed(name, "19272267674"));
    }
    // The second use of A moves it behind B, so each font is queued once, with the latest use at
    // the end.
    QCOMPARE(queuedNames(kCarla), (QStringList{"B", "A"}));
    QVERIFY(Manager().syncIs(true) && uploads().isEmpty());

    // Exactly 86400 seconds back, one day, which makes the upload due.
    storeQueue(kCarla, {storedQueue(kCarla).items, now - 86400});
    // Nothing is called on this manager: creating it has to start the upload.
    const Manager nextDay;
    QVERIFY(eventually([] { return queuedNames(kCarla).isEmpty(); }));
    QVERIFY(storedQueue(kCarla).lastPushTime >= now);
    const QJsonObject body = uploads().first().json();
    QCOMPARE(body["origin"].toString(), VDcInfoCDetail::getHdid());
    // The id is kept as text in the font but sent as a number, and it must survive beyond 32 bits.
    QCOMPARE(body["list"][0].toObject(),
             (QJsonObject{{"count", 1}, {"font_name", "B"}, {"font_id", qint64(19272267674)}}));
}

void RecentSyncTest::fontsUsedDuringAnUploadStayQueued()
{
    QVERIFY(signInAs(kCarla));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The last upload is dated now, so none is due by time and it is the click that sends these
    // two.
    storeQueue(kCarla, {{{fontNamed("Sent"), 1}, {fontNamed("Used again"), 2}}, now});
    Manager manager;
    // The upload has just left when the click is confirmed.
    connect(&manager, &Manager::sigSyncEnableChangedByClick, this, [&] {
        manager.addRecentFont(fontNamed("Used again"));
        manager.addRecentFont(fontNamed("New"));
    });
    QVERIFY(manager.switchSync(true));
    // Sent was uploaded and goes. Used again was uploaded too, but has a newer use, so clearing by
    // name alone would lose it.
    QTRY_COMPARE_WITH_TIMEOUT(queuedNames(kCarla), (QStringList{"Used again", "New"}), kPatienceMs);
}

void RecentSyncTest::lateSwitchIsNotTheNewUsers()
{
    QVERIFY(signInAs(kBo));
    Manager manager;
    Answer state;
    service().addFault(kSwitchPath, answeringLate());
    manager.requestSyncSwitch(state.callback());
    // Bo's question must have reached the service before the user changes, or it would be asked
    // for Ada.
    QVERIFY(eventually([] { return !service().requests(kSwitchPath).isEmpty(); }));
    QVERIFY(signInAs(kAda));
    const bool overtaken = !state.value;
    QVERIFY(state.is(!overtaken));
    // Bo's switch is on and Ada's is off, so a late answer taken for hers would show here and
    // bring in a list.
    QVERIFY(manager.syncIs(false));
    QVERIFY(manager.names().isEmpty());
}

void RecentSyncTest::lateUploadLeavesTheNewUsersQueue()
{
    const RecentFontData entry{fontNamed("Shared"), 1};
    const qint64 pushed = QDateTime::currentSecsSinceEpoch() - 60;
    // A last upload at 0 makes Carla's due at once, while Ada's, a minute ago, is not. Both queues
    // hold the same entry, so clearing the wrong one would be noticed.
    storeQueue(kCarla, {{entry}, 0});
    storeQueue(kAda, {{entry}, pushed});
    QVERIFY(signInAs(kCarla));
    service().addFault(kListPath, answeringLate());
    {
        const Manager manager;
        QVERIFY(signInAs(kAda));
        // The late answer still has to clear the queue it was sent for, although Carla is no
        // longer signed in.
        QVERIFY(eventually([] { return queuedNames(kCarla).isEmpty(); }));
    }
    QCOMPARE(queuedNames(kAda), QStringList{"Shared"});
    QCOMPARE(storedQueue(kAda).lastPushTime, pushed);
}

void RecentSyncTest::lateListStaysOutOnceSyncIsOff_data()
{
    QTest::addColumn<QString>("slowPath");
    // The list comes in two steps, first the account's entries and then the catalogue's records
    // for them. Switching off has to stop it at either one.
    QTest::newRow("the account's list") << kListPath;
    QTest::newRow("the catalogue's records") << "/catalogue";
}

void RecentSyncTest::lateListStaysOutOnceSyncIsOff()
{
    QFETCH(QString, slowPath);
    QVERIFY(signInAs(kBo));
    Manager manager;
    service().addFault(slowPath, answeringHeld());
    QVERIFY(manager.syncIs(true));
    // The held request must be out before sync is switched off, so that its reply belongs to the
    // time when sync was on.
    QVERIFY(eventually([&] { return !service().requests(slowPath).isEmpty(); }));
    QVERIFY(manager.switchSync(false) && allRepliesArrive());
    QCOMPARE(manager.names(), QStringList());
}

void RecentSyncTest::listThatOvertakesTheSwitchGoesWithIt()
{
    QVERIFY(signInAs(kBo));
    Manager manager;
    QVERIFY(manager.syncIs(true));
    // Delays just the answer to the switch, so the list requested above can arrive first and be
    // merged. The confirmed switch then has to take it out again.
    service().addFault(kSwitchPath, answeringLate());
    QVERIFY(manager.switchSync(false) && allRepliesArrive());
    QCOMPARE(manager.names(), QStringList());
}

GLYPHORA_TEST_MAIN(RecentSyncTest, VxApplication)
#include "recentsynctest.moc"
