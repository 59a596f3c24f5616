#include "missingfonts/panes/vxtponlinefontcommand.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostservices.h"
#include "foundation/network/webpages.h"
#include "foundation/remoteswitches.h"
#include "foundation/usage/usageevents.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"

namespace {

constexpr char kCallerProperty[] = "_Caller_";

QStringList callersOf(const VCommand &command)
{
    const QString first = command.property(kCallerProperty).toString();
    const QVariant second = command.property("_Caller_2");
    return {first.isEmpty() ? "ornot2" : first, second.isValid() ? second.toString() : "cjnull"};
}

bool isMissFontEntry(const QString &caller)
{
    return caller == "ppnot2" || caller == "tabrec2";
}

void reportOpening(const QStringList &callers)
{
    postEventWithAbTest("plume_font_taskbar_buttondisplay",
                        {{"from", QStringLiteral("%1_%2").arg(callers[0], callers[1])},
                         {"belong_page", ""},
                         {"belong_list", ""},
                         {"button_name", "more_btn"}});
}

} // namespace

VxTpOnlineFontCommand::VxTpOnlineFontCommand(VxMainWindow *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
    qRegisterMetaType<VCommand *>("VCommand*");
    VOlFontController::instance();
}

QWidget *VxTpOnlineFontCommand::createExtendedWidget(QWidget *parent)
{
    QWidget *widget =
        remoteSwitchOn(RemoteSwitch::LoadNewMissFontWebWidget) ? missFontWidget(parent) : nullptr;
    return widget ? widget : onlinePane(parent);
}

QWidget *VxTpOnlineFontCommand::missFontWidget(QWidget *parent)
{
    if (m_missFontWidget)
        return m_missFontWidget;
    // The host may have had the page loaded ahead of time.
    m_missFontWidget = findMissFontWebWidget(parent);
    if (m_missFontWidget)
        m_missFontWidget->setParent(parent);
    else
        m_missFontWidget = createMissFontWebWidget(parent);
    return m_missFontWidget;
}

QWidget *VxTpOnlineFontCommand::onlinePane(QWidget *parent)
{
    if (m_onlinePane)
        return m_onlinePane;
    m_onlinePane = new VOlFontTpWebpageWidget(parent);
    m_onlinePane->init(taskPanelUrl(), VOlFontTpWebpageWidget::kPageName, true, nuolite::WithJsApi);
    if (VxWebViewContainer *container = m_onlinePane->container())
        container->setFocusPolicy(Qt::TabFocus);
    connect(this, &VxTpOnlineFontCommand::sigNavigateTaskPane, m_onlinePane,
            &VOlFontTpWebpageWidget::onTpNavigateUrl, Qt::UniqueConnection);
    return m_onlinePane;
}

void VxTpOnlineFontCommand::onNavigateTaskPane(const QString &route)
{
    if (!m_onlinePane || !m_onlinePane->isVisible())
        trigger();
    emit sigNavigateTaskPane(glyphoraWebResourcePath() + '/' + route);
}

void VxTpOnlineFontCommand::onGoToMissFontPane(const QString &)
{
    emit sigNavigateTaskPane(glyphoraWebResourcePath() + "/index.html#/cloudfonts/taskpanel/home/missing");
}

void VxTpOnlineFontCommand::onOpenTpbyAction(const QVariantMap &action)
{
    if (!isVisible())
        setVisible(true);
    const auto *other = action["TpOnlineFont"].value<VCommand *>();
    const VCommand &calling = other ? *other : *this;
    m_callers = callersOf(calling);

    const bool wantsMissFonts = isMissFontEntry(m_callers.first());
    if (wantsMissFonts) {
        setProperty(kCallerProperty, QString());
        onGoToMissFontPane(m_callers.first());
    }
    if (m_onlinePane)
        m_onlinePane->setEntryInfo(m_callers);
    if (m_onlinePane && !wantsMissFonts && calling.property("reload").toBool()) {
        const bool missFont = calling.property("missFont").toBool();
        m_onlinePane->reload(missFont ? missFontTaskPanelUrl() : taskPanelUrl(), "glyphora_command");
    }
    reportOpening(m_callers);
}
