#include "foundation/legacy/thread/vthreadrunnerfordefault.h"

#include <QUuid>

#include <utility>

namespace plume::base {

VThreadRunnerForDefault::VThreadRunnerForDefault() : VThreadRunner(Default) {}

VThreadRunnerForDefault::~VThreadRunnerForDefault()
{
    waitForQuit();
}

VThreadTaskHandle VThreadRunnerForDefault::postTask(VThreadTask task, const VThreadTaskLocation &location)
{
    return m_worker.postTask(std::move(task), location);
}

VThreadTaskHandle VThreadRunnerForDefault::postDelayTask(VThreadTask task, int delayMs,
                                                         const VThreadTaskLocation &location)
{
    const QString id = QUuid::createUuid().toString();
    // The worker thread ends before the runner does, so its tasks may use the runner.
    const auto whenDue = [this, id](const volatile bool &cancelled) { runPendingTask(id, cancelled); };
    const QMutexLocker lock(&m_pendingMutex);
    const VThreadTaskHandle handle = m_worker.postDelayTask(whenDue, delayMs, location);
    if (handle)
        m_pending.insert(id, {std::move(task), handle});
    return handle;
}

void VThreadRunnerForDefault::waitForQuit()
{
    QMutexLocker lock(&m_pendingMutex);
    const bool anyPending = !m_pending.isEmpty();
    lock.unlock();
    if (anyPending)
        m_worker.stop([this] { runAllPendingTasks(); });
    else
        m_worker.stop({});
}

// Whoever takes a task out of the map runs it, so it runs once.
void VThreadRunnerForDefault::runPendingTask(const QString &id, const volatile bool &cancelled)
{
    QMutexLocker lock(&m_pendingMutex);
    const PendingTask pending = m_pending.take(id);
    lock.unlock();
    if (pending.task)
        pending.task(cancelled);
}

void VThreadRunnerForDefault::runAllPendingTasks()
{
    QMutexLocker lock(&m_pendingMutex);
    const QMap<QString, PendingTask> taken = std::exchange(m_pending, {});
    lock.unlock();
    for (const PendingTask &pending : taken)
        pending.task(pending.handle->cancelled());
}

} // namespace plume::base
