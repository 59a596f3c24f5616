/*
 * Exercises the task runners and the messages that processes broadcast to each other. The
 * executable plays three roles, chosen in main: without an argument it runs the tests, with --peer
 * it is a second application that answers messages, and with --quitter it ends while a delayed
 * task is pending. A message reaches a Receiver as a map; the Receiver records it and emits its
 * content, which the test object gathers in m_heard for the tests to wait on. Tests that need a
 * second process call startPeer before they send anything.
 */
#include "foundation/legacy/thread/vthreadrunnerformessage.h"
#include "foundation/legacy/thread/vthreadrunnerregistry.h"
#include "foundation/platform/messageendpoint.h"
#include "support/patience.h"
#include "support/testprofile.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

using namespace plume::base;

namespace {

// Far more than a socket takes without the other side reading.
constexpr int kLargePayload = 2'000'000;

class Receiver : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets this be called by name through the meta-object. The text sits two levels
    // down, under "message" and then "content"; if either key is absent, the signal carries an
    // empty string.
    Q_INVOKABLE void threadRunnerNotify(const QVariantMap &map)
    {
        received << map;
        emit sigContent(map["message"].toMap()["content"].toString());
    }

    QList<QVariantMap> received;

signals:
    void sigContent(const QString &content);
};

void send(const QByteArray &payload, int type = 0)
{
    VTaskSchduler::sendMessage("glyphora", type, payload);
}

// Another application of the suite. It says "ready" when it listens, and obeys the messages it gets.
int runPeer()
{
    Receiver receiver;
    registerRunnerReceiver(VThreadRunner::Message, &receiver);
    QObject::connect(&receiver, &Receiver::sigContent, [](const QString &content) {
        if (content == "send much")
            send(QByteArray(kLargePayload, 'p'));
        else if (content.startsWith("tttt"))
            send(QString("got %1").arg(content.size()).toUtf8());
        else if (content == "quit") {
            send("bye");
            QCoreApplication::quit();
        }
    });
    send("ready");
    return QCoreApplication::exec();
}

// Quits while a delayed task is pending that will ask for runners, its own among them.
int runQuitter()
{
    // Static, so the task can count without capturing a local that might be gone when it runs.
    static std::atomic_int runs;
    const auto task = [](const volatile bool &) {
        postRunnerTask(
            VThreadRunner::UI, [](const volatile bool &) {}, TASK_LOCATION);
        postRunnerTask(
            VThreadRunner::Default, [](const volatile bool &) {}, TASK_LOCATION);
        ++runs;
    };
    // The delay is an hour, so within the test only the end of the runner can make this task run.
    VThreadRunnerRegistry::instance().runner("default")->postDelayTask(task, 3'600'000, TASK_LOCATION);
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();
    // Exit code 0 means that the task had run exactly once by the time exec() returned;
    // quittingSurvivesATaskThatPosts checks it.
    return runs == 1 ? 0 : 1;
}

// Takes the first glyphora-* folder in the runtime directory. If there is none, the path leads to
// "missing", whose listings are empty.
QDir socketFolder()
{
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    return QDir(runtime.filePath(runtime.entryList({"glyphora-*"}, QDir::Dirs).value(0, "missing")));
}

} // namespace

class RunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void tasksRunOnTheirRunnersThread();
    void unknownTypeDropsTheTask();
    void firstPostsFromManyThreadsShareOneWorker();
    void delayedTaskRunsOnceWhenTheRunnerEnds();
    void quittingSurvivesATaskThatPosts();
    void receiversAreNotifiedOnce();

    void senderHearsItselfInOrder();
    void crossedBroadcastsArrive();
    void killedPeerIsSkipped();
    void killedPeersSocketGoesWhenAnotherListens();
    void frozenPeerIsGivenUp();
    void socketsAreOutOfOtherUsersReach();

private:
    // Matches a whole message, not a part of one: "got 5" is not heard when "got 50" came.
    bool heard(const QString &content) const { return m_heard.contains(content); }
    void startPeer(QProcess &peer);

    std::unique_ptr<Receiver> m_receiver;
    QStringList m_heard;
};

// Runs before each test. The assignment destroys the previous test's Receiver and with it the
// connection to m_heard, so each test starts with nothing received.
void RunnerTest::init()
{
    m_heard.clear();
    m_receiver = std::make_unique<Receiver>();
    connect(m_receiver.get(), &Receiver::sigContent, this, [this](const QString &text) { m_heard << text; });
    registerRunnerReceiver(VThreadRunner::Message, m_receiver.get());
}

void RunnerTest::startPeer(QProcess &peer)
{
    // Hearing itself shows that this process listens.
    send("listening");
    // The peer says "ready" only once, so it must not start before this process can hear it.
    QTRY_VERIFY_WITH_TIMEOUT(heard("listening"), kPatienceMs);
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(QCoreApplication::applicationFilePath(), {"--peer"});
    QTRY_VERIFY_WITH_TIMEOUT(heard("ready"), kPatienceMs);
}

void RunnerTest::tasksRunOnTheirRunnersThread()
{
    // Atomic, because the runners' threads write these while the test's thread polls them.
    std::atomic<QThread *> first{}, second{}, ui{}, fresh{};
    QPointer<QThread> freshThread;
    const auto noteIn = [](std::atomic<QThread *> &thread) {
        return [&thread](const volatile bool &) { thread = QThread::currentThread(); };
    };
    const auto noteAndPostToUi = [&](const volatile bool &) {
        second = QThread::currentThread();
        postRunnerTask(VThreadRunner::UI, noteIn(ui), TASK_LOCATION);
    };
    // The QPointer is assigned before the atomic, so once fresh is seen to be set, freshThread can
    // be read too.
    const auto noteFresh = [&](const volatile bool &) { fresh = freshThread = QThread::currentThread(); };
    postRunnerTask(VThreadRunner::Default, noteIn(first), TASK_LOCATION);
    postRunnerTask(VThreadRunner::Default, noteAndPostToUi, TASK_LOCATION);
    postRunnerTask(VThreadRunner::NewThread, noteFresh, TASK_LOCATION);

    // Waiting for ui covers first and second as well: the task that posts to the UI runner sets
    // second beforehand, and it was posted after the one that sets first.
    QTRY_VERIFY_WITH_TIMEOUT(ui && fresh, kPatienceMs);
    QVERIFY(ui == thread());
    QVERIFY(first == second && first != thread());
    QVERIFY(fresh != first && fresh != thread());
    // The QPointer turns null when the QThread is deleted, so this waits until the thread made for
    // a single task is gone.
    QTRY_VERIFY(!freshThread);
}

// The return value is how a caller learns that nothing was posted; a negative and a positive type
// are tried.
void RunnerTest::unknownTypeDropsTheTask()
{
    for (const int type : {-1, 4})
        QVERIFY(!postRunnerTask(
            type, [](const volatile bool &) {}, TASK_LOCATION));
}

// The posters block on a semaphore and are let go together, so that their first posts race to
// create the worker. Each task notes its thread in a set; eight tasks on one worker leave one
// entry.
void RunnerTest::firstPostsFromManyThreadsShareOneWorker()
{
    constexpr int kPosters = 8;
    QMutex mutex;
    QSet<QThread *> workers;
    QSemaphore go, done;
    const auto runner = VThreadRunner::create("default");
    const auto task = [&](const volatile bool &) {
        // If there were several workers, they would insert into the set at the same time.
        const QMutexLocker lock(&mutex);
        workers << QThread::currentThread();
        done.release();
    };
    std::vector<std::thread> posters;
    for (int i = 0; i < kPosters; ++i) {
        posters.emplace_back([&] {
            go.acquire();
            runner->postTask(task, TASK_LOCATION);
        });
    }
    go.release(kPosters);
    // Joined before the first check, because a failing QVERIFY returns at once, and destroying a
    // std::thread that is still joinable ends the program.
    for (std::thread &poster : posters)
        poster.join();
    // Succeeds only when all eight tasks have reported, so nothing adds to the set while it is
    // read below.
    QVERIFY(done.tryAcquire(kPosters, kPatienceMs));
    QCOMPARE(workers.size(), 1);
}

// Ending the runner runs its pending delayed tasks early, and cancelled ones are still called,
// with the flag set. The checks follow the reset without a wait, so all three tasks must have run
// by the time it returns.
void RunnerTest::delayedTaskRunsOnceWhenTheRunnerEnds()
{
    std::atomic_int soon{}, late{}, cancelledSeen{};
    auto runner = VThreadRunner::create("default");
    // Its delay runs out while it is being run early, and its event loop then gets a turn.
    const auto outlastsItsDelay = [&soon](const volatile bool &) {
        // The timer was set for 100 ms and the wait lasts 300, so a timer left active would fire
        // here and bring the count to 2.
        if (++soon == 1)
            QTest::qWait(300);
    };
    runner->postDelayTask(outlastsItsDelay, 100, TASK_LOCATION);
    // Adds 1 only if the flag is false, that is, if the early run counts as a normal one.
    runner->postDelayTask([&late](const volatile bool &cancelled) { late += !cancelled; }, 3'600'000,
                          TASK_LOCATION);
    runner
        ->postDelayTask([&](const volatile bool &cancelled) { cancelledSeen += cancelled; }, 3'600'000,
                        TASK_LOCATION)
        ->cancel();
    runner.reset();
    QCOMPARE(soon.load(), 1);
    QCOMPARE(late.load(), 1);
    QCOMPARE(cancelledSeen.load(), 1);
}

// A process of its own, so that a crash while quitting shows as an exit status instead of ending
// the test run.
void RunnerTest::quittingSurvivesATaskThatPosts()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--quitter"});
    QVERIFY(child.waitForFinished(kPatienceMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void RunnerTest::receiversAreNotifiedOnce()
{
    const auto runner = VThreadRunner::create("ui");
    Receiver direct, queued, removed;
    auto dead = std::make_unique<Receiver>();
    // With this property the receiver is called inside notifyReceivers; the others hear of it from
    // the event loop.
    direct.setProperty("threadrunner_sync", true);
    // One receiver is added twice and must still be notified once. Another is destroyed while on
    // the list, so the runner has to notice that it is gone.
    for (Receiver *receiver : {dead.get(), &direct, &direct, &removed, &queued})
        runner->addReceiver(receiver);
    runner->removeReceiver(&removed);
    dead.reset();

    runner->notifyReceivers({{"key", 1}});
    QCOMPARE(direct.received.size(), 1);
    QVERIFY(queued.received.isEmpty());
    QTRY_COMPARE(queued.received, direct.received);
    // Looked at after the queued receiver was served: removed stood before it in the list, so a
    // notification for it would have come by now.
    QVERIFY(removed.received.isEmpty());
}

// The whole list is compared, so a lost, repeated, reordered or foreign message fails the test.
// The one for "othermodule" goes out first and would have arrived before "last".
void RunnerTest::senderHearsItselfInOrder()
{
    VTaskSchduler::sendMessage("othermodule", 0, "not for us");
    // The type travels as 32 unsigned bits, so -1 arrives as 0xFFFFFFFF, which is 4294967295 in
    // the map.
    send("同步", -1);
    // An empty payload is still a message: it arrives with type 0 and empty content.
    send({});
    send("last", 7);
    const auto message = [](qint64 type, const QString &content) {
        return QVariantMap{{"runner", "message"},
                           {"message", QVariantMap{{"type", type}, {"content", content}}}};
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard("last"), kPatienceMs);
    QCOMPARE(m_receiver->received, (QList{message(0xFFFFFFFF, "同步"), message(0, ""), message(7, "last")}));
}

// Both processes send two million bytes to each other at about the same time. If each only wrote
// until the other had read, neither would finish.
void RunnerTest::crossedBroadcastsArrive()
{
    QProcess peer;
    startPeer(peer);
    send("send much");
    send(QByteArray(kLargePayload, 't'));
    QTRY_VERIFY_WITH_TIMEOUT(heard(QString(kLargePayload, 'p')), kPatienceMs);
    // The peer answers with the length alone, here "got 2000000", which shows that the payload
    // arrived whole.
    QTRY_VERIFY_WITH_TIMEOUT(heard(QString("got %1").arg(kLargePayload)), kPatienceMs);

    // What is sent just before quitting still goes out.
    send("quit");
    QTRY_VERIFY_WITH_TIMEOUT(heard("bye") && peer.state() == QProcess::NotRunning, kPatienceMs);
    QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer.exitCode(), 0);
}

void RunnerTest::killedPeerIsSkipped()
{
    QProcess peer;
    startPeer(peer);
    peer.kill();
    QVERIFY(peer.waitForFinished(kPatienceMs));
    // QDir::System is the filter that lists sockets. There are two, this process's and the one
    // that the killed peer had no chance to remove.
    QCOMPARE(socketFolder().entryList(QDir::System).size(), 2);

    // Waiting for the dead peer even once in ten messages would outlast the patience.
    constexpr int kMessages = 200;
    for (int i = 1; i <= kMessages; ++i)
        send(QByteArray::number(i));
    QTRY_VERIFY_WITH_TIMEOUT(heard(QString::number(kMessages)), kPatienceMs);
    // Sending has removed the dead peer's socket; this process's own remains.
    QCOMPARE(socketFolder().entryList(QDir::System).size(), 1);
}

void RunnerTest::killedPeersSocketGoesWhenAnotherListens()
{
    QProcess peer;
    startPeer(peer);
    // Read before the kill, since QProcess reports 0 once the process has ended.
    const QString peerId = QString::number(peer.processId());
    peer.kill();
    QVERIFY(peer.waitForFinished(kPatienceMs));
    // Socket names carry the process id between dashes, which tells the peer's from the others in
    // the folder.
    const auto peerSockets = [&] { return socketFolder().entryList({"*-" + peerId + "-*"}, QDir::System); };
    QCOMPARE(peerSockets().size(), 1);

    // Nobody broadcasts; an endpoint on a channel of its own starts listening.
    platform::MessageEndpoint endpoint(kPatienceMs);
    QVERIFY(endpoint.listen("another channel", [](quint32, const QByteArray &) {}));
    QCOMPARE(peerSockets(), QStringList());
    // One socket for this process's own messages and one for the new endpoint.
    QCOMPARE(socketFolder().entryList(QDir::System).size(), 2);
}

// A stopped process keeps its socket open but reads nothing, so connecting may work while an
// answer never comes. The sender must still hear its own messages within the patience.
void RunnerTest::frozenPeerIsGivenUp()
{
    QProcess peer;
    startPeer(peer);
    ::kill(pid_t(peer.processId()), SIGSTOP);
    send("first");
    send("second");
    QTRY_VERIFY_WITH_TIMEOUT(heard("second"), kPatienceMs);
    // SIGKILL ends a stopped process too, without waking it first.
    peer.kill();
    peer.waitForFinished();
}

void RunnerTest::socketsAreOutOfOtherUsersReach()
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QFile folder(socketFolder().path());
    const QFile::Permissions original = folder.permissions();
    // A missing folder would report no permissions at all and so pass the second condition; hence
    // exists().
    QVERIFY(folder.exists() && !(original & others));

    // A folder of the right name that others can enter is not used.
    folder.setPermissions(original | others);
    const QStringList before = socketFolder().entryList(QDir::System);
    platform::MessageEndpoint endpoint(kPatienceMs);
    endpoint.listen("channel", [](quint32, const QByteArray &) {});
    QCOMPARE(socketFolder().entryList(QDir::System), before);
    // Put back, so that the folder can be used again by whatever listens next.
    folder.setPermissions(original);
}

int main(int argc, char **argv)
{
    TestProfile profile;
    QCoreApplication application(argc, argv);
    if (application.arguments().contains("--peer"))
        return runPeer();
    if (application.arguments().contains("--quitter"))
        return runQuitter();
    RunnerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "runnertest.moc"
