#pragma once

#include <QStringList>

class QObject;

// Opens or reloads the online-font pane of the main window that related belongs to. The callers say in usage
// events who asked. False when that window has no such pane.
bool showOnlineFontTaskPane(const QStringList &callers, bool reload, bool missFont, QObject *related);

// Opens the pane on its missing-fonts page, if the remote configuration prefers that to a dialog and the
// window's panes are showing. On false the caller shows its dialog.
bool openMissFontTaskPaneIfForced(const QStringList &callers, QObject *related);
