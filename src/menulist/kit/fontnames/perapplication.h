#pragma once

#include "foundation/host/vrt/vrt.h"

#include <QCoreApplication>
#include <QMap>
#include <QMutex>

#include <utility>

// The one T of the current host application, made by `create` on first use. All of them are deleted when the
// application is about to quit, and from then on the answer is null.
template <typename T>
T *perApplicationInstance(T *(*create)())
{
    struct Registry
    {
        QMutex mutex;
        QMap<QString, T *> instances;
        bool quitting = false;
    };
    static Registry registry;

    const QMutexLocker locker(&registry.mutex);
    if (registry.quitting)
        return nullptr;
    if (registry.instances.isEmpty()) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            const QMutexLocker locker(&registry.mutex);
            registry.quitting = true;
            qDeleteAll(std::exchange(registry.instances, {}));
        });
    }
    T *&instance = registry.instances[vrt::appName()];
    if (!instance)
        instance = create();
    return instance;
}
