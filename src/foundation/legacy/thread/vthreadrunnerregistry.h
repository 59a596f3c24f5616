#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace plume::base {

class VFunctionSingleSlot;

// Holds one runner for each name, from its first use until the application is about to quit. A runner asked
// for after that lives as long as the application object. Any thread may ask.
class VThreadRunnerRegistry
{
public:
    static VThreadRunnerRegistry &instance();

    // Null for an unknown name.
    std::shared_ptr<VThreadRunner> runner(const QString &name);

private:
    VThreadRunnerRegistry();
    ~VThreadRunnerRegistry();
    static void clearInstance();
    void clear();

    QPointer<VFunctionSingleSlot> m_clearing;
    QMutex m_mutex;
    QMap<QString, std::shared_ptr<VThreadRunner>> m_runners;
};

} // namespace plume::base
