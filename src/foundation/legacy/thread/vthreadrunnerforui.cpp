/*
 * Sends immediate and delayed tasks to the application's main thread through static functions of
 * VThreadTaskPoster, so the runner keeps no queue of its own and returns the poster's handle
 * unchanged.
 */
#include "foundation/legacy/thread/vthreadrunnerforui.h"

namespace plume::base {

VThreadRunnerForUI::VThreadRunnerForUI() : VThreadRunner(UI) {}

VThreadTaskHandle VThreadRunnerForUI::postTask(VThreadTask task, const VThreadTaskLocation &location)
{
    return VThreadTaskPoster::postMainThreadTask(std::move(task), location);
}

VThreadTaskHandle VThreadRunnerForUI::postDelayTask(VThreadTask task, int delayMs,
                                                    const VThreadTaskLocation &location)
{
    return VThreadTaskPoster::postMainThreadDelayTask(std::move(task), delayMs, location);
}

} // namespace plume::base
