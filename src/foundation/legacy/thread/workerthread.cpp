/*
 * Lends one poster, made on first use, to callers on any thread. One mutex guards the poster and
 * the stopped flag, and posting holds it from the check to the hand-over, so no task gets in
 * behind the last one that stop queues.
 */
#include "foundation/legacy/thread/workerthread.h"

#include "foundation/legacy/thread/vthreadrunner.h"

#include <QSemaphore>

namespace plume::base {

namespace {

constexpr int kQuitWaitMs = 1500;

} // namespace

VThreadTaskHandle WorkerThread::postTask(VThreadTask task, const VThreadTaskLocation &location)
{
    const QMutexLocker lock(&m_mutex);
    return m_stopped ? nullptr : poster()->postTask(std::move(task), location);
}

VThreadTaskHandle WorkerThread::postDelayTask(VThreadTask task, int delayMs,
                                              const VThreadTaskLocation &location)
{
    const QMutexLocker lock(&m_mutex);
    return m_stopped ? nullptr : poster()->postDelayTask(std::move(task), delayMs, location);
}

void WorkerThread::stop(const std::function<void()> &lastTask)
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    // Taken out under the lock but used after it, so a task that posts here while stop waits gets
    // a null handle instead of a deadlock.
    const std::unique_ptr<VThreadTaskPoster> ending = std::move(m_poster);
    lock.unlock();
    if (!ending || !lastTask)
        return;

    // Shared with the task because the wait gives up after 1500 ms, and the task may release the
    // semaphore after this function's own reference has gone.
    const auto done = std::make_shared<QSemaphore>();
    const auto runLastTask = [lastTask, done](const volatile bool &) {
        lastTask();
        done->release();
    };
    ending->postTask(runLastTask, TASK_LOCATION);
    done->tryAcquire(1, kQuitWaitMs);
}

// The caller holds the mutex.
VThreadTaskPoster *WorkerThread::poster()
{
    // Also true after stop has emptied m_poster, so callers must check m_stopped first or a new
    // poster would appear.
    if (!m_poster)
        m_poster = std::make_unique<VThreadTaskPoster>();
    return m_poster.get();
}

} // namespace plume::base
