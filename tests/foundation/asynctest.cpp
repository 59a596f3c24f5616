/*
 * Exercises a context-bound callback, a promise chain and a group of sub-tasks. The callbacks
 * append words to m_calls, and a test compares that list with the exact order it expects. Group
 * tests get their group from makeGroup, which also collects the sub-task contexts in m_tasks, so a
 * test can report progress, results and the end by hand. Where an object should delete itself, the
 * test waits for a QPointer to it to turn null.
 */
#include "foundation/async/vcontextbinder.h"
#include "foundation/async/vplumetasksprogress.h"
#include "foundation/async/vpromise.h"

#include <QtTest>

using plume::VPlumeSubTaskProgressContext;
using plume::VPlumeTasksProgress;
using plume::base::VPromise;

class AsyncTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees the calls or
    // contexts of the one before.
    void init();

    void boundCallbackDiesWithItsContext();
    void promiseRunsItsChain_data();
    void promiseRunsItsChain();
    void lateContinuationDoesNothing();
    void groupReportsTheMeanAndFinishesOnce();
    void firstResultEndsTheGroup();
    void failureAtTheStartKeepsTheRestFromStarting();
    void cancelledGroupIsSilent();
    void emptyGroupFinishesAtOnce();

private:
    QPointer<VPlumeTasksProgress> makeGroup(int subTasks);

    QStringList m_calls;
    // Guarded pointers, because the contexts can go away together with their group; an entry then
    // reads as null.
    QList<QPointer<VPlumeSubTaskProgressContext>> m_tasks;
};

void AsyncTest::init()
{
    m_calls.clear();
    m_tasks.clear();
}

QPointer<VPlumeTasksProgress> AsyncTest::makeGroup(int subTasks)
{
    // Nothing owns the group here: a test either waits for it to delete itself or takes it over.
    auto *group = new VPlumeTasksProgress([this] { m_calls << "finished"; },
                                          [this](const QVariant &result) { m_calls << result.toString(); },
                                          [this](int percent) { m_calls << QString::number(percent); });
    for (int i = 0; i < subTasks; ++i) {
        group->createSubTask([this, i](VPlumeSubTaskProgressContext *task) {
            task->setCancelCallback([this, i] { m_calls << QString("cancel %1").arg(i); });
            m_tasks << task;
        });
    }
    return group;
}

void AsyncTest::boundCallbackDiesWithItsContext()
{
    auto context = std::make_unique<QObject>();
    const std::function<void(const QString &)> callback =
        VContextBinder(context.get(), [this](const QString &text) { m_calls << text; });
    // The std::function outlives the context on purpose: the second call, made after the reset,
    // must be swallowed.
    callback("alive");
    context.reset();
    callback("dead");
    QCOMPARE(m_calls, QStringList{"alive"});
}

void AsyncTest::promiseRunsItsChain_data()
{
    QTest::addColumn<bool>("firstResolves");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all resolve") << true << "resolves" << QStringList{"first", "second", "third"};
    QTest::newRow("no handler") << false << "" << QStringList{"first"};
    // The handler takes the place of "second"; as it resolves, the chain goes on with "third".
    QTest::newRow("handler recovers") << false << "resolves" << QStringList{"first", "handler", "third"};
    QTest::newRow("handler rejects") << false << "rejects" << QStringList{"first", "handler"};
}

void AsyncTest::promiseRunsItsChain()
{
    QFETCH(bool, firstResolves);
    QFETCH(QString, handler);
    const auto step = [this](const QString &name, bool resolves) -> VPromise::Step {
        return [=](const auto &resolve, const auto &reject) {
            (resolves ? resolve : reject)();
            // Recorded last: a next step that ran inside the continuation would show up before this one.
            m_calls << name;
        };
    };
    const QPointer<VPromise> promise =
        VPromise::create(step("first", firstResolves))
            ->then(step("second", true), handler.isEmpty() ? nullptr : step("handler", handler == "resolves"))
            ->then(VPromise::makeStep([this] { m_calls << "third"; }))
            ->start();
    // start() must only schedule the first step; nothing runs before the event loop does.
    QVERIFY(m_calls.isEmpty());
    QTRY_VERIFY(!promise);
    QTEST(m_calls, "expected");
}

void AsyncTest::lateContinuationDoesNothing()
{
    VPromise::Continuation kept;
    const auto keepAndReject = [&kept](const auto &resolve, const auto &reject) {
        // The step keeps resolve but answers with reject, so the promise is gone by the time the
        // kept continuation is called.
        kept = resolve;
        reject();
    };
    const QPointer<VPromise> promise =
        VPromise::create(keepAndReject)->then(VPromise::makeStep([this] { m_calls << "late"; }))->start();
    QTRY_VERIFY(!promise);
    kept();
    QTimer::singleShot(0, this, [this] { m_calls << "turn"; });
    QTRY_COMPARE(m_calls, QStringList{"turn"});
}

void AsyncTest::groupReportsTheMeanAndFinishesOnce()
{
    const auto group = makeGroup(2);
    group->start();
    group->createSubTask([](auto) { QFAIL("added after the start"); });
    // The mean is what gets limited to 0..100: -20 and 0 give -10, reported as 0; 51 and 0 give
    // 25; 51 and 300 give 175, reported as 100. Limiting each value first would report 75.
    m_tasks[0]->setProgress(-20);
    m_tasks[0]->setProgress(51);
    m_tasks[1]->setProgress(300);
    m_tasks[0]->finish();
    m_tasks[0]->finish();
    QCOMPARE(m_calls, (QStringList{"0", "25", "100"}));
    m_tasks[1]->finish();
    m_tasks[1]->setResult("too late");
    QCOMPARE(m_calls.mid(3), QStringList{"finished"});
    QTRY_VERIFY(!group && !m_tasks[0]);
}

void AsyncTest::firstResultEndsTheGroup()
{
    const auto group = makeGroup(2);
    group->start();
    m_tasks[1]->setResult("failed");
    m_tasks[0]->setResult("failed too");
    m_tasks[0]->setProgress(10);
    m_tasks[0]->finish();
    m_tasks[1]->finish();
    // The first result wins, and then both sub-tasks are cancelled, including the one that gave
    // it.
    QCOMPARE(m_calls, (QStringList{"failed", "cancel 0", "cancel 1"}));
    QTRY_VERIFY(!group);
}

void AsyncTest::failureAtTheStartKeepsTheRestFromStarting()
{
    const auto group = makeGroup(0);
    // This result arrives inside start(), before the second sub-task has had its turn.
    group->createSubTask([](VPlumeSubTaskProgressContext *task) { task->setResult("failed"); });
    group->createSubTask([this](auto) { m_calls << "started"; });
    group->start();
    QCOMPARE(m_calls, QStringList{"failed"});
    QTRY_VERIFY(!group);
}

void AsyncTest::cancelledGroupIsSilent()
{
    // The test owns this group, since cancelling does not make it delete itself.
    const std::unique_ptr<VPlumeTasksProgress> group(makeGroup(1));
    group->start();
    group->cancel();
    group->cancel();
    m_tasks[0]->setProgress(10);
    m_tasks[0]->finish();
    // Delivers pending deleteLater() calls at once, so the last check would notice a group that
    // had scheduled its own deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_calls, QStringList{"cancel 0"});
    QVERIFY(m_tasks[0]);
}

void AsyncTest::emptyGroupFinishesAtOnce()
{
    const auto group = makeGroup(0);
    group->start();
    // With no sub-task to wait for, the end is reported before start() returns; only the deletion
    // comes later.
    QCOMPARE(m_calls, QStringList{"finished"});
    QTRY_VERIFY(!group);
}

QTEST_GUILESS_MAIN(AsyncTest)
#include "asynctest.moc"
