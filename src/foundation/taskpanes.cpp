/*
 * Opens the online-font pane by triggering the main window's command for it, with the arguments
 * passed as dynamic properties that are set just before the trigger and cleared after it. The
 * missing-fonts variant first checks the remote switch and that the panes are visible, then takes
 * the same path.
 */
#include "foundation/taskpanes.h"

#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/hostobjects.h"
#include "foundation/remoteswitches.h"

#include <QPointer>

bool showOnlineFontTaskPane(const QStringList &callers, bool reload, bool missFont, QObject *related)
{
    const QPointer<VCommand> command =
        findMainWindowCommand(relatedMainWindow(related), QStringLiteral("TpOnlineFont"));
    if (!command)
        return false;

    // The command takes exactly two callers: none gives "cjnull" twice, one gives that caller and
    // "cjnull", and of three the middle one is dropped.
    QStringList padded = callers;
    while (padded.size() < 2)
        padded << QStringLiteral("cjnull");
    const std::pair<const char *, QVariant> arguments[] = {
        {"_Caller_", padded.first()},
        {"_Caller_2", padded.last()},
        {"reload", reload},
        {"missFont", missFont},
    };

    // Left on, it would make the command close a pane that is already showing.
    if (command->property("HandleVisibleWhenActive").toBool())
        command->setProperty("HandleVisibleWhenActive", false);
    for (const auto &[name, value] : arguments)
        command->setProperty(name, value);
    command->trigger();
    // Triggering runs other code that may delete the command, hence the guarded pointer. An
    // invalid QVariant removes a dynamic property, so a later trigger doesn't see these arguments.
    if (command) {
        for (const auto &argument : arguments)
            command->setProperty(argument.first, QVariant());
    }
    return true;
}

bool openMissFontTaskPaneIfForced(const QStringList &callers, QObject *related)
{
    if (!remoteSwitchOn(RemoteSwitch::MissFontForceDlgToTpSwitchOpen))
        return false;
    const VxMainWindow *window = relatedMainWindow(related);
    const VxTaskPaneContainer *panes = window ? window->taskpaneContainer() : nullptr;
    return panes && panes->GetVisible() && showOnlineFontTaskPane(callers, true, true, related);
}
