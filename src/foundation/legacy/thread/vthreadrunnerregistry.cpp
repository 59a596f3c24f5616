#include "foundation/legacy/thread/vthreadrunnerregistry.h"

#include "foundation/async/vfunctionsingleslot.h"

#include <QCoreApplication>

namespace plume::base {

VThreadRunnerRegistry::VThreadRunnerRegistry()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    m_clearing = VFunctionSingleSlot::create(&clearInstance);
    m_clearing->moveToThread(application->thread());
    QObject::connect(application, &QCoreApplication::aboutToQuit, m_clearing,
                     &VFunctionSingleSlot::onTrigger);
    // Threads get no events once the application object is gone, so whatever is left must end before it.
    qAddPostRoutine(&clearInstance);
}

VThreadRunnerRegistry::~VThreadRunnerRegistry()
{
    qRemovePostRoutine(&clearInstance);
    delete m_clearing;
}

void VThreadRunnerRegistry::clearInstance()
{
    instance().clear();
}

VThreadRunnerRegistry &VThreadRunnerRegistry::instance()
{
    static VThreadRunnerRegistry registry;
    return registry;
}

std::shared_ptr<VThreadRunner> VThreadRunnerRegistry::runner(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    std::shared_ptr<VThreadRunner> runner = m_runners.value(name);
    if (!runner && (runner = VThreadRunner::create(name)))
        m_runners.insert(name, runner);
    return runner;
}

void VThreadRunnerRegistry::clear()
{
    // The runners wait for their tasks as they end, and a task may ask for a runner: so not under the lock.
    decltype(m_runners) ending;
    QMutexLocker lock(&m_mutex);
    ending.swap(m_runners);
    lock.unlock();
}

} // namespace plume::base
