#pragma once

#include "foundation/host/nuolite/vthreadtaskposter.h"

#include <QMutex>

#include <memory>

namespace plume::base {

// A runner's own thread, started by the first task. Any thread may post.
class WorkerThread
{
public:
    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location);
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs, const VThreadTaskLocation &location);

    // Runs a last task behind those already posted, waits a short while for it, and ends the thread.
    // The last task may be empty. Whatever is posted afterwards is refused.
    void stop(const std::function<void()> &lastTask);

private:
    VThreadTaskPoster *poster();

    QMutex m_mutex;
    std::unique_ptr<VThreadTaskPoster> m_poster;
    bool m_stopped = false;
};

} // namespace plume::base
