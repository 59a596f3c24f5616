#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"
#include "foundation/legacy/thread/workerthread.h"

#include <QMap>

namespace plume::base {

// Runs its tasks in order on one worker thread. Delayed tasks that have not come due when it is destroyed are
// run early rather than lost.
class VThreadRunnerForDefault : public VThreadRunner
{
public:
    VThreadRunnerForDefault();
    ~VThreadRunnerForDefault() override;

    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location) override;
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs,
                                    const VThreadTaskLocation &location) override;

private:
    struct PendingTask
    {
        VThreadTask task;
        VThreadTaskHandle handle;
    };

    void waitForQuit();
    void runPendingTask(const QString &id, const volatile bool &cancelled);
    void runAllPendingTasks();

    QMutex m_pendingMutex;
    QMap<QString, PendingTask> m_pending;
    WorkerThread m_worker;
};

} // namespace plume::base
