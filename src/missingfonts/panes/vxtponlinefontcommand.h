#pragma once

#include "foundation/host/vshell/vcommand.h"
#include "missingfonts/panes/volfonttpwebpagewidget.h"

#include <QPointer>
#include <QVariantMap>

class VxMainWindow;

// The command behind a main window's font task pane. The pane holds the missing-fonts page or, where the
// remote configuration turns that off, the classic online-font pane. Both belong to their Qt parent.
//
// Whoever opens the pane may first set the properties "_Caller_" and "_Caller_2" (who asks), "reload" and
// "missFont" (which view to reload with).
class VxTpOnlineFontCommand : public VTriggerCommand
{
    Q_OBJECT
public:
    VxTpOnlineFontCommand(VxMainWindow *host, QObject *parent);

    QWidget *createExtendedWidget(QWidget *parent) override;

signals:
    // From onNavigateTaskPane, once the pane is open, and from onGoToMissFontPane; the page's full address.
    // Only the classic pane listens.
    void sigNavigateTaskPane(const QString &address);

public slots:
    // The route is relative to the root of the online-font pages.
    void onNavigateTaskPane(const QString &route);
    void onGoToMissFontPane(const QString &caller);
    // The action's "TpOnlineFont" may name another command to read the properties from.
    void onOpenTpbyAction(const QVariantMap &action);

private:
    QWidget *missFontWidget(QWidget *parent);
    QWidget *onlinePane(QWidget *parent);

    QStringList m_callers;
    QPointer<VOlFontTpWebpageWidget> m_onlinePane;
    QPointer<QWidget> m_missFontWidget;
};
