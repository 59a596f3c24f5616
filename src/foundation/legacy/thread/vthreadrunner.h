#pragma once

#include "foundation/host/nuolite/vthreadtaskposter.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

namespace plume::base {

// Runs tasks on the kind of thread that it stands for, and can hand maps to a list of receivers.
// Runners come from VThreadRunnerRegistry. Any thread may call any operation.
class VThreadRunner : public QObject
{
public:
    enum Type { Default = 0, UI = 1, Message = 2, NewThread = 3 };

    // Empty for a number that is no type.
    static QString typeName(int type);
    // Null for an unknown name, or when the runner's init fails.
    static std::shared_ptr<VThreadRunner> create(const QString &name);

    virtual bool init();
    virtual QString name() const;

    // A null handle means that the task will never run.
    virtual VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location) = 0;
    virtual VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs,
                                            const VThreadTaskLocation &location) = 0;

    // A receiver has an invokable threadRunnerNotify(QVariantMap) and may die without being removed.
    // It is called on its own thread, unless its property "threadrunner_sync" asks for a direct call; from
    // within a direct call it must not add or remove receivers.
    virtual void addReceiver(QObject *receiver);
    virtual void removeReceiver(QObject *receiver);
    void notifyReceivers(const QVariantMap &map);

protected:
    explicit VThreadRunner(Type type);

private:
    const Type m_type;
    QMutex m_receiversMutex;
    QList<QPointer<QObject>> m_receivers;
};

// The place from which a task is posted, for the host's diagnostics.
#define TASK_LOCATION (VThreadTaskLocation{Q_FUNC_INFO, __FILE__, __LINE__})

// Both make the runner of that type on first use, and do nothing for an unknown type.
void registerRunnerReceiver(int type, QObject *receiver);
VThreadTaskHandle postRunnerTask(int type, VThreadTask task, const VThreadTaskLocation &location);

} // namespace plume::base
