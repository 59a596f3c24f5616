#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace plume::base {

// Holds one runner for each name, from its first use until the application is about to quit. A runner asked
// for after that lives until the process ends. Any thread may ask.
class VThreadRunnerRegistry
{
public:
    static VThreadRunnerRegistry &instance();

    // Null for an unknown name.
    std::shared_ptr<VThreadRunner> runner(const QString &name);

private:
    VThreadRunnerRegistry();
    void clear();

    QMutex m_mutex;
    QMap<QString, std::shared_ptr<VThreadRunner>> m_runners;
};

} // namespace plume::base
