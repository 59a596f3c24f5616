#include "foundation/host/vshell/vcommandfactory.h"

#include <QHash>

namespace {

// Created by the first registration, and so destroyed after the static items that unregister.
QHash<QString, VCommandFactoryItemBase *> &items()
{
    static QHash<QString, VCommandFactoryItemBase *> table;
    return table;
}

} // namespace

void VCommandFactory::registerCommand(VCommandFactoryItemBase *item)
{
    items().insert(item->id(), item);
}

void VCommandFactory::unregisterCommand(VCommandFactoryItemBase *item)
{
    if (items().value(item->id()) == item)
        items().remove(item->id());
}

VCommand *VCommandFactory::createCommand(const QString &id, QObject *host, QObject *parent)
{
    const VCommandFactoryItemBase *item = items().value(id);
    return item ? item->create(host, parent) : nullptr;
}
