#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"

namespace plume::base {

// Gives every task a thread of its own, which the posting thread's event loop ends afterwards.
class VThreadRunnerForNewThread : public VThreadRunner
{
public:
    VThreadRunnerForNewThread();

    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location) override;
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs,
                                    const VThreadTaskLocation &location) override;
};

} // namespace plume::base
