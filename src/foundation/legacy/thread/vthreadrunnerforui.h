#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"

namespace plume::base {

// Runs its tasks on the application's main thread.
class VThreadRunnerForUI : public VThreadRunner
{
public:
    VThreadRunnerForUI();

    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location) override;
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs,
                                    const VThreadTaskLocation &location) override;
};

} // namespace plume::base
