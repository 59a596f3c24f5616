#pragma once

#include "foundation/host/vshell/vcommand.h"

#include <QString>

// Makes commands of one class.
class VCommandFactoryItemBase
{
public:
    explicit VCommandFactoryItemBase(const QString &id) : m_id(id) {}
    virtual ~VCommandFactoryItemBase() = default;
    Q_DISABLE_COPY_MOVE(VCommandFactoryItemBase)

    QString id() const { return m_id; }
    // Null when the host object is not of the kind that the command serves.
    virtual VCommand *create(QObject *host, QObject *parent) const = 0;

private:
    const QString m_id;
};

// The process-wide table of command classes. It may be used from static constructors and destructors.
class VCommandFactory
{
public:
    // The item stays the caller's, and replaces an earlier one of its id.
    static void registerCommand(VCommandFactoryItemBase *item);
    static void unregisterCommand(VCommandFactoryItemBase *item);

    // Null for an unknown id or an unfit host.
    static VCommand *createCommand(const QString &id, QObject *host, QObject *parent);
};

// Registers Command, constructed as Command(Host *, QObject *parent), for as long as the item lives.
template <typename Command, typename Host>
class VCommandFactoryItem : public VCommandFactoryItemBase
{
public:
    explicit VCommandFactoryItem(const QString &id) : VCommandFactoryItemBase(id)
    {
        VCommandFactory::registerCommand(this);
    }
    ~VCommandFactoryItem() override { VCommandFactory::unregisterCommand(this); }

    VCommand *create(QObject *host, QObject *parent) const override
    {
        Host *typedHost = qobject_cast<Host *>(host);
        return typedHost ? new Command(typedHost, parent) : nullptr;
    }
};
