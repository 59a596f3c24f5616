#include "envelope/envelope.h"
#include "foundation/host/nuolite/vaesencrypt.h"
#include "foundation/host/nuolite/vcommonhttpaccess.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/nuolite/vthreadtaskposter.h"
#include "foundation/host/vbase/vsasync.h"
#include "foundation/host/vplumebase/ivplumebase.h"
#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/host/vplumebase/ivplumepinyinsearch.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vrt/vsettings.h"
#include "host/nuo/fonttable.h"
#include "host/vrt/hostconfig.h"
#include "standin/services/hostlibraries.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <tuple>

namespace {

// Looks the export up on each call and hands out the raw pointer it returns; the tests use it
// without releasing it.
IVPlumeCoreLite *coreLite()
{
    return hostExport<GetIVPlumeCoreLiteFn>("vplumecorelite", "GetIVPlumeCoreLite")();
}

// Turns an asynchronous query into a blocking call. The same query may be run again, which is how
// the paging test fetches one page after another.
IVPlumeFontQuery::Result run(const ComPtr<IVPlumeFontQuery> &query)
{
    std::optional<IVPlumeFontQuery::Result> result;
    query->start([&](const IVPlumeFontQuery::Result &answer) { result = answer; });
    // The answer has to come after start() returns. A callback from inside the call would reach
    // callers that have not finished setting up, so it ends the run at once.
    if (result)
        qFatal("answered from inside the call");
    waitUntil([&] { return result.has_value(); });
    return *result;
}

// Keeps the order of the result, because several tests compare the order as well as the content.
QStringList names(const IVPlumeFontQuery::Result &result)
{
    QStringList list;
    for (const PlumeFont &font : result.fonts)
        list << font.name;
    return list;
}

} // namespace

class HostRuntimeTest : public QObject
{
    Q_OBJECT
public:
    // Adds the font before the tests start; the pinyin search and the font lists below both count
    // on finding it.
    static void initMain() { TestProfile::current().addSystemFont("方正楷体 Pro"); }

public slots:
    // Sits among the public slots because Qt Test runs private slots as tests. The account calls
    // it by name through SLOT().
    void onLoginChanged() { ++m_loginChanges; }

private slots:
    // Qt Test calls this before every test function and data row. Faults added without "times"
    // would otherwise stay in force for the tests that follow.
    void init() { service().clearFaults(); }

    void signsInThroughTheDialogAfterAFailure()
    {
        IVPlumeAccount *account = coreLite()->account();
        account->addObserver(this, SLOT(onLoginChanged()));
        int completions = 0;
        account->login({}, [&] { ++completions; });
        // login() has to return while its dialog is still open, or there would be nothing to find
        // here. The QPointer turns null once the dialog is destroyed, which the wait further down
        // relies on.
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto *button = dialog->findChild<QPushButton *>("signIn");
        dialog->findChild<QListWidget *>()->setCurrentRow(1);

        // The fault covers one request: the click fails with status 500, and the second attempt,
        // made with the Return key, gets through.
        service().addFault("/account/signin", {{"status", 500}, {"times", 1}});
        button->click();
        waitUntil([&] { return button->isEnabled(); });
        // loginState() is no synonym for isLogin(). It is expected to be false here, after a
        // failed attempt, but true after the sign-out at the end, while isLogin() is false both
        // times.
        QVERIFY(dialog->isVisible() && !account->isLogin() && !account->loginState());

        QTest::keyClick(dialog->findChild<QListWidget *>(), Qt::Key_Return);
        waitUntil([&] { return !dialog; });
        // Two attempts were made, yet the completion callback runs once and observers hear of one
        // change: the failure is reported to neither.
        QCOMPARE(completions, 1);
        QCOMPARE(account->userId(), "1002");
        QCOMPARE(m_loginChanges, 1);

        standin::Session::instance()->signOut();
        // Compared without waiting, so signOut() must notify observers before it returns.
        QCOMPARE(m_loginChanges, 2);
        QVERIFY(account->cookie().isEmpty() && !account->isLogin() && account->loginState());
    }

    void requestsCarryTheAccountAndTimeOut()
    {
        signIn("1003");
        IVPlumeNetWork *network = hostExport<GetPlumeNetWorkFn>("vplumebase", "GetPlumeNetWork")();
        QList<int> codes;
        const auto onFailure = [&](const DownloadFailInfo &info) { codes << info.errorCode; };
        // Although the caller passes a Cookie header of its own, the service must still see the
        // request as coming from account 1003.
        network->request(service().url("/nowhere"), {{"data", "字"}, {"header", QVariantMap{{"Cookie", ""}}}},
                         IVPlumeNetWork::Put, {}, onFailure, 60000);
        waitUntil([&] { return !codes.isEmpty(); });
        const auto sent = service().requests("/nowhere").value(0);
        QCOMPARE(sent.method + sent.user + sent.body, "PUT1003字");

        // Without "times" the delay holds for both requests below. Each has a limit of 20 against
        // an answer held back for 5000 ms, so both must time out.
        service().addFault("/catalogue", {{"delayMs", 5000}});
        network->request(service().url("/catalogue"), {}, IVPlumeNetWork::Get, {}, onFailure, 20);
        QNetworkAccessManager manager;
        nuolite::VCommonHttpAccess access(manager.get(QNetworkRequest(service().url("/catalogue"))), 20);
        int done = 0;
        connect(&access, &nuolite::VCommonHttpAccess::done, this, [&] { ++done; });
        access.go();
        waitUntil([&] { return done > 0 && codes.size() > 1; });
        // The order matters: the failed PUT comes first, the timeout second. The plain access must
        // also emit done once only, even though it ended by timeout.
        QCOMPARE(codes, QList<int>({DownloadFailInfo::HttpError, DownloadFailInfo::Timeout}));
        QVERIFY(access.isTimeout() && done == 1);
    }

    void cloudQueryPagesAndRepeatsAFailedPage()
    {
        ComPtr<IVPlumeFontQuery> whole, paged;
        hostFontService()->createCloudQuery("lato", "test", whole.put());
        hostFontService()->createCloudQuery("lato", "test", paged.put());
        const QStringList expected = names(run(whole));
        // With two results or fewer, a limit of 2 would give a single page and the rest of the
        // test would prove nothing.
        QVERIFY(expected.size() > 2);

        paged->setLimit(2);
        QStringList received = names(run(paged));
        // Hits the second page. The failed run must leave the position alone and hasMore() true:
        // if five fonts matched, pages of 2, 2 and 1 would still have to arrive, with the failure
        // between the first two. A skipped page would show as missing names.
        service().addFault("/catalogue", {{"status", 500}, {"times", 1}});
        QVERIFY(run(paged).code != 0);
        while (paged->hasMore())
            received += names(run(paged));
        QCOMPARE(received, expected);
    }

    void findsFontsByIdAndByPinyin()
    {
        // The id is larger than 32 bits can hold (4294967295 at most), so any narrowing on the way
        // would change it. The unknown id "5" is left out of the answer and does not fail the
        // query.
        service().addFont("Numbered", {{"id", 19272267674LL}});
        ComPtr<IVPlumeFontQuery> query;
        hostFontService()->createIdQuery({"19272267674", "5"}, query.put());
        const auto byId = run(query).fonts;
        QCOMPARE(byId.size(), 1);
        QCOMPARE(byId[0].id, "19272267674");
        QVERIFY(!byId[0].isInstalled);

        // "kaiti" is the pinyin of 楷体, the third and fourth characters of the name.
        hostFontService()->createLocalQuery("kaiti", query.put());
        QCOMPARE(names(run(query)), QStringList{"方正楷体 Pro"});
    }

    // A search and the lists of fonts find fonts installed or removed since the one before them, a search
    // the earliest match first.
    void searchAndListsFollowTheFontTable()
    {
        // Makes a new query for each search, so the answer reflects the font table at that moment.
        const auto search = [](const QString &keyword) {
            ComPtr<IVPlumeFontQuery> query;
            hostFontService()->createLocalQuery(keyword, query.put());
            return names(run(query));
        };
        // Takes the list method as a member pointer, since the three lists share one signature.
        // The zeros only fill the result's leading fields, which names() does not read.
        const auto listed = [](HRESULT (IVPlumeFontService::*list)(QList<PlumeFont> *)) {
            QList<PlumeFont> fonts;
            (hostFontService().get()->*list)(&fonts);
            return names({0, 0, fonts});
        };
        // Searching before the fonts exist matters: an empty answer that was kept would make the
        // later searches fail.
        QCOMPARE(search("qqx"), QStringList());
        const QStringList before = listed(&IVPlumeFontService::fontList);
        QVERIFY(before.contains("方正楷体 Pro"));

        standin::FontTable *table = standin::FontTable::instance();
        const QStringList added{"Zeta Qqx", "Qqx Beta", "Qqx Alpha"};
        for (const QString &name : added)
            QVERIFY(table->install(name, testfonts::write(TestProfile::current().path("searched"), name)));
        // Also runs when a comparison below leaves the test early, so the fonts do not reach later
        // tests. "Qqx Beta" may be gone by then, so the result of remove() is not checked.
        const auto removeAll = qScopeGuard([&] {
            for (const QString &name : added)
                table->remove(name);
        });
        // The match starts at 0 in both "Qqx" names and at 5 in "Zeta Qqx", which therefore comes
        // last despite being installed first. Alpha precedes Beta although it was installed after
        // it. The lists below keep the order of installation instead.
        QCOMPARE(search("QQX"), (QStringList{"Qqx Alpha", "Qqx Beta", "Zeta Qqx"}));
        QCOMPARE(listed(&IVPlumeFontService::fontList), before + added);
        QCOMPARE(listed(&IVPlumeFontService::localFontList), before + added);

        QVERIFY(table->remove("Qqx Beta"));
        QCOMPARE(search("qQx"), (QStringList{"Qqx Alpha", "Zeta Qqx"}));
        QCOMPARE(listed(&IVPlumeFontService::fontList), before + (QStringList{"Zeta Qqx", "Qqx Alpha"}));
        QCOMPARE(listed(&IVPlumeFontService::onlineFontList), QStringList());
    }

    // Each row gives a search text and the part of "方正楷体 Pro" it should cover; an empty second
    // column means no match. In "mixed", a character, a syllable and a letter combine, and the
    // range takes in the space the text lacks. "gap" fails because fang and kai are not
    // neighbours: zheng lies between them.
    void matchesPinyin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("matched");
        QTest::newRow("literal") << "pRO"
                                 << "Pro";
        QTest::newRow("syllables") << "zheng kai"
                                   << "正楷";
        QTest::newRow("initials") << "FZkt"
                                  << "方正楷体";
        QTest::newRow("mixed") << "楷tip"
                               << "楷体 P";
        QTest::newRow("gap") << "fangkai"
                             << "";
        QTest::newRow("blank") << "  "
                               << "";
    }

    void matchesPinyin()
    {
        QFETCH(QString, text);
        const QString name = "方正楷体 Pro";
        ComPtr<IVPlumePinyinSearch> search;
        hostExport<CreatePlumePinyinSearchFn>("vplumebase", "CreatePlumePinyinSearch")(search.put());
        IVPlumePinyinSearch::Range range;
        // The range is read only after a match. For "zheng kai" it should be start 1 and length 2,
        // giving 正楷. QTEST compares with the current row's "matched" column.
        QTEST(search->match(text, name, &range) ? name.mid(range.start, range.length) : QString(""),
              "matched");
    }

    void onlyTheServiceReadsAnEnvelope()
    {
        IVPlumeBase *base = hostExport<GetPlumeBaseFn>("vplumebase", "GetPlumeBase")();
        const QString key = vrt::VPluginsSettings().value("glyphora/AiRecommendPublicKey").toString();
        QVariantMap sealed;
        // An unusable key must be refused and leave the output map empty, so no half-made envelope
        // can be sent.
        QVERIFY(!base->encryptWithKey("secret", "bm8ga2V5", "7", sealed) && sealed.isEmpty());
        QVERIFY(base->encryptWithKey("secret", key, "7", sealed));
        const envelope::Sealed parts{sealed["sk"].toByteArray(), sealed["en"].toByteArray()};
        QVERIFY(!QByteArray::fromBase64(parts.content).contains("secret"));
        QCOMPARE(envelope::open(parts, TestProfile::current().path()).value_or(""), "secret");

        // Seals a page text with the base's own encrypt(), passes both parts to a position query
        // and returns the recommended names.
        const auto recommendedFor = [base](const QString &text) {
            QVariantMap out;
            base->encrypt("{\"pageContent\": \"" + text + "\"}", out);
            ComPtr<IVPlumeFontQuery> query;
            hostFontService()->createPositionQuery(
                "YZTXLCORBTJ1001", {{"token", out["sk"].toString()}, {"encrypt_data", out["en"].toString()}},
                query.put());
            return names(run(query));
        };
        // Equal texts must give equal answers and different texts different ones. Together they
        // show that the service opened the envelope and used its content, not merely accepted it.
        QCOMPARE(recommendedFor("a poem"), recommendedFor("a poem"));
        QVERIFY(recommendedFor("a poem") != recommendedFor("an invoice"));
    }

    // A profile's key pair is made once and kept; each envelope opens with the key it was sealed with alone.
    void eachProfileKeepsItsKey()
    {
        const QString mine = TestProfile::current().path();
        const QTemporaryDir theirs;
        const QByteArray myKey = envelope::publicKey(mine);
        const QByteArray myKeyFile = readFile(mine + "/service-key.der");
        const QByteArray theirKey = envelope::publicKey(theirs.path());
        QVERIFY(!myKey.isEmpty() && !theirKey.isEmpty() && myKey != theirKey);
        QCOMPARE(envelope::publicKey(mine), myKey);
        QCOMPARE(readFile(mine + "/service-key.der"), myKeyFile);
        QVERIFY(!envelope::seal("secret", "bm8ga2V5"));

        // The third pass repeats the first, so a key held over from the other profile's pass would
        // be noticed.
        for (const auto &[key, owner, other] :
             {std::tuple(myKey, mine, theirs.path()), std::tuple(theirKey, theirs.path(), mine),
              std::tuple(myKey, mine, theirs.path())}) {
            const std::optional<envelope::Sealed> sealed = envelope::seal("secret", key);
            QVERIFY(sealed);
            QCOMPARE(envelope::open(*sealed, owner).value_or(""), "secret");
            // The fallback text stands for no value: opening with the other profile's key must
            // fail, not return garbage.
            QCOMPARE(envelope::open(*sealed, other).value_or("none"), "none");
        }

        // A key file that cannot be read is no key: the profile gets a new one.
        writeFile(theirs.path() + "/service-key.der", "damaged");
        const QByteArray newKey = envelope::publicKey(theirs.path());
        QVERIFY(!newKey.isEmpty() && newKey != theirKey);
        QCOMPARE(envelope::publicKey(theirs.path()), newKey);
    }

    void aesMatchesThePublishedVector()
    {
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a");
        QByteArray cipher, back;
        QVERIFY(VAesEncrypt::aesEncryptCBCMode(plain, key, iv, cipher));
        // The input fills one 16-byte block. Comparing only the first block leaves out whatever
        // padding follows it.
        QCOMPARE(cipher.left(16).toHex(), "7649abac8119b246cee98e9b12e9197d");
        QVERIFY(VAesEncrypt::aesDecryptCBCMode(cipher, key, iv, back) && back == plain);
        // One byte short, the cipher text is no longer a whole number of blocks, and decryption
        // must report failure.
        QVERIFY(!VAesEncrypt::aesDecryptCBCMode(cipher.chopped(1), key, iv, back));
    }

    void switchesFollowTheFile()
    {
        QVERIFY(standin::remoteconfig::assign("70356/Count=7"));
        QVERIFY(standin::remoteconfig::assign("hidden/entry/plume/FontMiss=true"));
        // A number without a key after the slash names no switch, so the assignment is refused.
        QVERIFY(!standin::remoteconfig::assign("70356=7"));
        QCOMPARE(coreLite()->configValue(70356, "Count", 5).toInt(), 7);
        QVERIFY(vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontMiss"));

        // The value 7 was just read from this file. Getting the default 5 now shows that the file
        // is read again and that broken content counts as no setting, while support() still says
        // yes.
        writeFile(TestProfile::current().path("remote-config.json"), "{broken");
        QCOMPARE(coreLite()->configValue(70356, "Count", 5).toInt(), 5);
        QVERIFY(vrt::vcmc::support("MoreOnlineFonts"));
    }

    void activitiesAlwaysAnswer()
    {
        QList<int> counts;
        const auto ask = [&](const QString &position) {
            // Waits for one more answer than before, so each position is settled before the next
            // is asked. An unknown position and a server error must both call back with an empty
            // list; silence would end the run.
            const int before = counts.size();
            coreLite()->activityService()->requestActivities(
                this, position, [&](const auto &list) { counts << list.size(); });
            waitUntil([&] { return counts.size() > before; });
        };
        ask("PCYZTXLYCBMXZQP1001");
        ask("unknown");
        service().addFault("/activities", {{"status", 500}});
        ask("PCYZTXLYCBMXZQP1001");
        QCOMPARE(counts, QList<int>({1, 0, 0}));
    }

    // As a killed process or a full disk leaves the file: the next event is a line of its own.
    void eventAfterACutLineStandsOnItsOwn()
    {
        const QString events = TestProfile::current().path("logs/events.jsonl");
        // Appends to what is already logged, leaving a last line with no newline.
        writeFile(events, readFile(events) + "{\"event\":\"cut\",\"fie");
        VDcInfoC::instance()->postGeneralEvent("whole", {{"key", "value"}}, 0, 0, 1, false);
        const QList<QByteArray> lines = readFile(events).split('\n');
        // A file ending in a newline splits into an empty last item, so the new event is second
        // from the end and the cut line third. Reading straight away also requires the event to be
        // written before the call returns.
        QCOMPARE(lines.last(), QByteArray());
        QCOMPARE(lines.value(lines.size() - 3), "{\"event\":\"cut\",\"fie");
        QCOMPARE(QJsonDocument::fromJson(lines.value(lines.size() - 2)).object()["event"].toString(),
                 "whole");
    }

    // Its folder is made where the profile lies when the event comes, even when it went in the meantime.
    void eventsFindTheirFolder()
    {
        const QString mine = TestProfile::current().path();
        const auto posted = [](const QString &profile, const QByteArray &name) {
            return readFile(profile + "/logs/events.jsonl").contains("{\"event\":\"" + name + "\"");
        };
        VDcInfoC::instance()->postGeneralEvent("first", {}, 0, 0, 1, false);
        QVERIFY(posted(mine, "first"));
        QVERIFY(QDir(mine + "/logs").removeRecursively());
        VDcInfoC::instance()->postGeneralEvent("second", {}, 0, 0, 1, false);
        QVERIFY(posted(mine, "second"));

        const QTemporaryDir other;
        qputenv("GLYPHORA_PROFILE", QFile::encodeName(other.path()));
        VDcInfoC::instance()->postGeneralEvent("elsewhere", {}, 0, 0, 1, false);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // later tests pointed at a folder that is about to be deleted.
        qputenv("GLYPHORA_PROFILE", QFile::encodeName(mine));
        QVERIFY(posted(other.path(), "elsewhere"));
        QVERIFY(!posted(mine, "elsewhere"));
    }

    void posterFinishesDueTasksInOrder()
    {
        QStringList ran;
        // Declared outside the poster's scope, like the list, so both outlive the tasks that use
        // them.
        QSemaphore gate;
        const auto note = [&](const QString &name) {
            return [&ran, name](const volatile bool &cancelled) { ran << (cancelled ? "cancelled" : name); };
        };
        {
            VThreadTaskPoster poster;
            // Holds the queue until everything is posted. Without it, "first" could run before
            // cancel() reaches it.
            poster.postTask([&](const volatile bool &) { gate.acquire(); }, V_TASK_LOCATION);
            poster.postDelayTask(note("late"), 600000, V_TASK_LOCATION);
            poster.postTask(note("first"), V_TASK_LOCATION)->cancel();
            poster.postTask(note("second"), V_TASK_LOCATION);
            gate.release();
        }
        // Destroying the poster must finish what is due before returning. A cancelled task is
        // still called, with its flag set, while the task due in 600000 ms is dropped without a
        // call.
        QCOMPARE(ran, QStringList({"cancelled", "second"}));
    }

    void futuresMeetOnTheGuiThread()
    {
        const auto worker = vs_async(vs_apartment::default_mta(), [] { return QThread::currentThread(); });
        bool met = false;
        // Joins a future still being worked on with one that is ready from the start. The first
        // value is the worker's thread, which must differ from the GUI thread the continuation
        // runs on. If any condition fails, met stays false and the wait ends the run.
        vs_when_all(worker, vs_make_ready_future(2)).then(vs_apartment::ui_sta(), [&](const auto &both) {
            met = both.first != thread() && both.second == 2 && QThread::currentThread() == thread();
        });
        waitUntil([&] { return met; });
    }

private:
    // Never reset, and the observer stays registered after the sign-in test. The exact counts
    // there hold because that test runs first, before other sign-ins add to it.
    int m_loginChanges = 0;
};

// The sign-in test shows widgets, which need a QApplication. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
GLYPHORA_TEST_MAIN(HostRuntimeTest, QApplication)
#include "hostruntimetest.moc"
