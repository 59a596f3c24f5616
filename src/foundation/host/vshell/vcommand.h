#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class IDataPump;
class QWidget;

// An action of the host's user interface. It serves a host object, normally a main window, and carries its
// markup ("id", "wordType", "_Caller_" ...) as Qt properties.
class VCommand : public QObject
{
    Q_OBJECT
public:
    VCommand(QObject *host, QObject *parent);
    ~VCommand() override;

    QObject *host() const;

    QString text() const;
    void setText(const QString &text);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

    // Runs the command before it returns: emits triggered, then calls onTriggered. Nothing while disabled.
    virtual void trigger();
    // Runs the command on behalf of somebody else, who supplies the arguments. Does nothing by default.
    virtual void execute(IDataPump *dataPump, int option);
    // The host calls update when the selection or the document changed, if canUpdate agrees.
    virtual bool canUpdate() const;
    virtual void update();

    virtual VCommand *clone(QObject *host, QObject *parent);
    // Gives the target this command's text, state and properties, declared and dynamic.
    void copyProperties(VCommand *target) const;

    // The content of the command's task pane, drop-down or floating panel; null by default.
    virtual QWidget *createExtendedWidget(QWidget *parent);

    // What the host flags on a command that wraps one of its legacy commands.
    bool isImmediate() const;
    void setImmediate(bool immediate);
    bool isSuppressed() const;
    void setSuppressed(bool suppressed);
    bool isExecuting() const;
    // Whether a customisation of the ribbon has taken the command over.
    bool isCancelByIdMsoTriggered() const;
    // The name under which the command appears after "Repeat".
    QString GetRedoRepeatInfo() const;

signals:
    // From inside trigger(), before onTriggered.
    void triggered();
    // The text, the enabled state or the visibility changed.
    void changed();

protected:
    virtual void onTriggered();

private:
    friend class VScropCommandTag_Executing;
    struct Private;
    std::unique_ptr<Private> d;
};
Q_DECLARE_METATYPE(VCommand *)

// Marks a command as executing for as long as it lives.
class VScropCommandTag_Executing
{
public:
    explicit VScropCommandTag_Executing(VCommand *command);
    ~VScropCommandTag_Executing();
    Q_DISABLE_COPY_MOVE(VScropCommandTag_Executing)

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A command that scripts may reach.
class VApiCommand : public VCommand
{
    Q_OBJECT
public:
    VApiCommand(QObject *host, QObject *parent);
};

// A command behind a button, a menu entry or a task pane.
class VTriggerCommand : public VApiCommand
{
    Q_OBJECT
public:
    VTriggerCommand(QObject *host, QObject *parent);

    VCommand *clone(QObject *host, QObject *parent) override;
};

// A command that stands for a row of others, such as the tabs of the ribbon. It does not own them.
class VListCommand : public VCommand
{
    Q_OBJECT
public:
    VListCommand(QObject *host, QObject *parent);
    ~VListCommand() override;

    int count() const;
    // Null outside the list.
    VCommand *commandAt(int index) const;
    void append(VCommand *command);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The commands of one main window, by their "id" property.
class VCommands : public QObject
{
    Q_OBJECT
public:
    explicit VCommands(QObject *parent);

    // Null for an unknown id.
    VCommand *command(const QString &id) const;
    // Takes the command over and sets its "id".
    void addCommand(const QString &id, VCommand *command);
    // Updates every command that can be updated.
    void updateAll();
};
