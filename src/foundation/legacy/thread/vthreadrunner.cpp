#include "foundation/legacy/thread/vthreadrunner.h"

#include "foundation/legacy/thread/vthreadrunnerfordefault.h"
#include "foundation/legacy/thread/vthreadrunnerformessage.h"
#include "foundation/legacy/thread/vthreadrunnerfornewthread.h"
#include "foundation/legacy/thread/vthreadrunnerforui.h"
#include "foundation/legacy/thread/vthreadrunnerregistry.h"

#include <QCoreApplication>
#include <QThread>

namespace plume::base {

namespace {

template <typename Runner>
VThreadRunner *construct()
{
    return new Runner;
}

constexpr struct
{
    VThreadRunner::Type type;
    const char *name;
    VThreadRunner *(*construct)();
} kRunnerTypes[] = {
    {VThreadRunner::Default, "default", construct<VThreadRunnerForDefault>},
    {VThreadRunner::UI, "ui", construct<VThreadRunnerForUI>},
    {VThreadRunner::Message, "message", construct<VThreadRunnerForMessage>},
    {VThreadRunner::NewThread, "new_thread", construct<VThreadRunnerForNewThread>},
};

// The last reference may be dropped by one of the runner's own tasks, which cannot wait for its own thread.
void destroyOnMainThread(VThreadRunner *runner)
{
    if (QCoreApplication::instance() && QThread::currentThread() != runner->thread())
        runner->deleteLater();
    else
        delete runner;
}

std::shared_ptr<VThreadRunner> runnerOfType(int type)
{
    return VThreadRunnerRegistry::instance().runner(VThreadRunner::typeName(type));
}

} // namespace

VThreadRunner::VThreadRunner(Type type) : m_type(type)
{
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

QString VThreadRunner::typeName(int type)
{
    for (const auto &entry : kRunnerTypes) {
        if (entry.type == type)
            return entry.name;
    }
    return {};
}

std::shared_ptr<VThreadRunner> VThreadRunner::create(const QString &name)
{
    for (const auto &entry : kRunnerTypes) {
        if (name != entry.name)
            continue;
        const std::shared_ptr<VThreadRunner> runner(entry.construct(), destroyOnMainThread);
        return runner->init() ? runner : nullptr;
    }
    return nullptr;
}

bool VThreadRunner::init()
{
    return true;
}

QString VThreadRunner::name() const
{
    return typeName(m_type);
}

void VThreadRunner::addReceiver(QObject *receiver)
{
    const QMutexLocker lock(&m_receiversMutex);
    if (!m_receivers.contains(receiver))
        m_receivers.append(receiver);
}

void VThreadRunner::removeReceiver(QObject *receiver)
{
    const QMutexLocker lock(&m_receiversMutex);
    m_receivers.removeAll(receiver);
}

void VThreadRunner::notifyReceivers(const QVariantMap &map)
{
    const QMutexLocker lock(&m_receiversMutex);
    for (QObject *receiver : qAsConst(m_receivers)) {
        if (!receiver)
            continue;
        const bool direct = receiver->property("threadrunner_sync").toBool();
        QMetaObject::invokeMethod(receiver, "threadRunnerNotify",
                                  direct ? Qt::DirectConnection : Qt::QueuedConnection,
                                  Q_ARG(QVariantMap, map));
    }
}

void registerRunnerReceiver(int type, QObject *receiver)
{
    if (const auto runner = runnerOfType(type))
        runner->addReceiver(receiver);
}

VThreadTaskHandle postRunnerTask(int type, VThreadTask task, const VThreadTaskLocation &location)
{
    const auto runner = runnerOfType(type);
    return runner ? runner->postTask(std::move(task), location) : nullptr;
}

} // namespace plume::base
