#include "foundation/legacy/thread/vthreadrunnerfornewthread.h"

namespace plume::base {

namespace {

VThreadTask createThreadPosterTask(VThreadTask task, VThreadTaskPoster *poster)
{
    return [task = std::move(task), poster](const volatile bool &cancelled) {
        if (!cancelled)
            task(cancelled);
        // The poster belongs to the posting thread, so that is where it is deleted.
        poster->deleteLater();
    };
}

} // namespace

VThreadRunnerForNewThread::VThreadRunnerForNewThread() : VThreadRunner(NewThread) {}

VThreadTaskHandle VThreadRunnerForNewThread::postTask(VThreadTask task, const VThreadTaskLocation &location)
{
    auto *poster = new VThreadTaskPoster;
    return poster->postTask(createThreadPosterTask(std::move(task), poster), location);
}

VThreadTaskHandle VThreadRunnerForNewThread::postDelayTask(VThreadTask task, int delayMs,
                                                           const VThreadTaskLocation &location)
{
    auto *poster = new VThreadTaskPoster;
    return poster->postDelayTask(createThreadPosterTask(std::move(task), poster), delayMs, location);
}

} // namespace plume::base
