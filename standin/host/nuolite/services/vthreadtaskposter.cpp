#include "foundation/host/nuolite/vthreadtaskposter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// Runs the task on the context's thread, unless the context dies first.
VThreadTaskHandle post(QObject *context, VThreadTask task, int delayMs)
{
    if (!context || !task)
        return nullptr;
    const auto handle = std::make_shared<VThreadTaskCanceller>();
    const auto run = [handle, task = std::move(task)] { task(handle->cancelled()); };
    const auto schedule = [context, run, delayMs] {
        if (delayMs <= 0)
            return run();
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, context, run);
        QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
        timer->start(delayMs);
    };
    QMetaObject::invokeMethod(context, schedule, Qt::QueuedConnection);
    return handle;
}

} // namespace

void VThreadTaskCanceller::cancel()
{
    m_cancelled = true;
}

const volatile bool &VThreadTaskCanceller::cancelled() const
{
    return m_cancelled;
}

struct VThreadTaskPoster::Private
{
    QThread thread;
    QObject *worker = new QObject; // Deleted by the thread as it ends.
};

VThreadTaskPoster::VThreadTaskPoster(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->worker->moveToThread(&d->thread);
    connect(&d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread.setObjectName("task poster");
    d->thread.start();
}

VThreadTaskPoster::~VThreadTaskPoster()
{
    QMetaObject::invokeMethod(
        d->worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    // Without an application object no event is delivered any more.
    if (!QCoreApplication::instance())
        d->thread.quit();
    d->thread.wait();
}

VThreadTaskHandle VThreadTaskPoster::postTask(VThreadTask task, const VThreadTaskLocation &)
{
    return post(d->worker, std::move(task), 0);
}

VThreadTaskHandle VThreadTaskPoster::postDelayTask(VThreadTask task, int delayMs, const VThreadTaskLocation &)
{
    return post(d->worker, std::move(task), delayMs);
}

VThreadTaskHandle VThreadTaskPoster::postMainThreadTask(VThreadTask task, const VThreadTaskLocation &)
{
    return post(QCoreApplication::instance(), std::move(task), 0);
}

VThreadTaskHandle VThreadTaskPoster::postMainThreadDelayTask(VThreadTask task, int delayMs,
                                                             const VThreadTaskLocation &)
{
    return post(QCoreApplication::instance(), std::move(task), delayMs);
}

VThreadTaskHandle VThreadTaskPoster::postThreadTask(VThreadTask task, QThread *thread,
                                                    const VThreadTaskLocation &)
{
    return post(thread ? thread->eventDispatcher() : nullptr, std::move(task), 0);
}
