#include "foundation/host/vshell/vcommand.h"

#include <QMetaProperty>
#include <QPointer>

#include <utility>

struct VCommand::Private
{
    QPointer<QObject> host;
    QString text;
    bool enabled = true;
    bool visible = true;
    bool immediate = false;
    bool suppressed = false;
    int executions = 0;
};

VCommand::VCommand(QObject *host, QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->host = host;
}

VCommand::~VCommand() = default;

QObject *VCommand::host() const
{
    return d->host;
}

QString VCommand::text() const
{
    return d->text;
}

void VCommand::setText(const QString &text)
{
    if (std::exchange(d->text, text) != text)
        emit changed();
}

bool VCommand::isEnabled() const
{
    return d->enabled;
}

void VCommand::setEnabled(bool enabled)
{
    if (std::exchange(d->enabled, enabled) != enabled)
        emit changed();
}

bool VCommand::isVisible() const
{
    return d->visible;
}

void VCommand::setVisible(bool visible)
{
    if (std::exchange(d->visible, visible) != visible)
        emit changed();
}

void VCommand::trigger()
{
    if (!d->enabled)
        return;
    emit triggered();
    onTriggered();
}

void VCommand::onTriggered() {}

void VCommand::execute(IDataPump *, int) {}

bool VCommand::canUpdate() const
{
    return true;
}

void VCommand::update() {}

VCommand *VCommand::clone(QObject *host, QObject *parent)
{
    auto *copy = new VCommand(host, parent);
    copyProperties(copy);
    return copy;
}

void VCommand::copyProperties(VCommand *target) const
{
    target->setText(d->text);
    target->setEnabled(d->enabled);
    target->setVisible(d->visible);

    QList<QByteArray> names = dynamicPropertyNames();
    for (int i = 0; i < metaObject()->propertyCount(); ++i) {
        const QMetaProperty declared = metaObject()->property(i);
        // Writing an empty text is not neutral for every property: it may be looked up as a name.
        if (declared.isWritable() && declared.read(this) != target->property(declared.name()))
            names.append(declared.name());
    }
    for (const QByteArray &name : qAsConst(names))
        target->setProperty(name, property(name));
}

QWidget *VCommand::createExtendedWidget(QWidget *)
{
    return nullptr;
}

bool VCommand::isImmediate() const
{
    return d->immediate;
}

void VCommand::setImmediate(bool immediate)
{
    d->immediate = immediate;
}

bool VCommand::isSuppressed() const
{
    return d->suppressed;
}

void VCommand::setSuppressed(bool suppressed)
{
    d->suppressed = suppressed;
}

bool VCommand::isExecuting() const
{
    return d->executions > 0;
}

bool VCommand::isCancelByIdMsoTriggered() const
{
    return false;
}

QString VCommand::GetRedoRepeatInfo() const
{
    return d->text;
}

struct VScropCommandTag_Executing::Private
{
    QPointer<VCommand> command;
};

VScropCommandTag_Executing::VScropCommandTag_Executing(VCommand *command) : d(new Private{command})
{
    ++command->d->executions;
}

VScropCommandTag_Executing::~VScropCommandTag_Executing()
{
    if (d->command)
        --d->command->d->executions;
}

VApiCommand::VApiCommand(QObject *host, QObject *parent) : VCommand(host, parent) {}

VTriggerCommand::VTriggerCommand(QObject *host, QObject *parent) : VApiCommand(host, parent) {}

VCommand *VTriggerCommand::clone(QObject *host, QObject *parent)
{
    auto *copy = new VTriggerCommand(host, parent);
    copyProperties(copy);
    return copy;
}

struct VListCommand::Private
{
    QList<QPointer<VCommand>> commands;
};

VListCommand::VListCommand(QObject *host, QObject *parent)
    : VCommand(host, parent)
    , d(std::make_unique<Private>())
{}

VListCommand::~VListCommand() = default;

int VListCommand::count() const
{
    return d->commands.size();
}

VCommand *VListCommand::commandAt(int index) const
{
    return d->commands.value(index);
}

void VListCommand::append(VCommand *command)
{
    d->commands.append(command);
}

VCommands::VCommands(QObject *parent) : QObject(parent) {}

VCommand *VCommands::command(const QString &id) const
{
    for (QObject *child : children()) {
        if (child->property("id").toString() == id)
            return qobject_cast<VCommand *>(child);
    }
    return nullptr;
}

void VCommands::addCommand(const QString &id, VCommand *command)
{
    command->setParent(this);
    command->setProperty("id", id);
}

void VCommands::updateAll()
{
    for (VCommand *command : findChildren<VCommand *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (command->canUpdate())
            command->update();
    }
}
