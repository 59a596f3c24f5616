#pragma once

#include <QDockWidget>
#include <QVariantMap>

#include <memory>

class VCommand;

// The side of a main window in which commands show their extended widgets, one at a time, beside a bar with
// a tab for each. Triggering such a command shows its pane, creating it the first time, and then calls the
// command's slot onOpenTpbyAction(QVariantMap), all before trigger returns.
class VxTaskPaneContainer : public QDockWidget
{
    Q_OBJECT
public:
    explicit VxTaskPaneContainer(QWidget *mainWindow);
    ~VxTaskPaneContainer() override;

    // Whether the container is on offer: true with only the tab bar showing, false when the user turned it
    // off.
    bool GetVisible() const;
    // Whether the pane is docked and takes room from the document, rather than lying over it.
    bool isLock() const;
    // The area that holds the open pane; hidden while none is open.
    QWidget *getTaskPane() const;
    QWidget *taskTabbar() const;
    // The window of a command's pane that was pulled out of the container; null while it has none.
    QWidget *subPanelContainer(const VCommand *command) const;

    // Gives the command a tab, and makes triggering it open its pane.
    void addPane(VCommand *command, const QIcon &icon = QIcon());
    // Triggers the command of that id and hands the action to its onOpenTpbyAction. False for an unknown id.
    bool openPane(const QString &id, const QVariantMap &action = {});
    void closePane();
    // The extended widget that is showing; null while no pane is open.
    QWidget *currentPane() const;

signals:
    // Each time a command's pane is opened, before its onOpenTpbyAction, and each time closePane() runs.
    void currentPaneChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
