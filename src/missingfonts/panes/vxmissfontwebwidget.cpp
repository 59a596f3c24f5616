#include "missingfonts/panes/vxmissfontwebwidget.h"

#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/network/webpages.h"
#include "missingfonts/toast/volfmissfontdownloadtoast.h"
#include "missingfonts/uievents.h"

#include <QTimer>

namespace {

constexpr char kObjectName[] = "VxMissFontWebWidget";
constexpr char kPaneRoute[] = "#/online-fonts/missing-fonts";

QString uniqueViewName(const QString &name)
{
    static quint64 missFontViewCounter = 0;
    return ++missFontViewCounter == 1 ? name : QStringLiteral("%1_%2").arg(name).arg(missFontViewCounter);
}

} // namespace

VxMissFontWebWidget::VxMissFontWebWidget(QWidget *parent) : VCefViewWidget(parent)
{
    setObjectName(kObjectName);
    if (parent)
        resize(parent->size());
    connect(this, &VCefViewWidget::sigLoadFinished, this, &VxMissFontWebWidget::onloadFinished);
}

void VxMissFontWebWidget::loadPage(const QString &address, const QString &viewName, bool takeFocus,
                                   bool closeOnEscape, bool closableWhileWaiting)
{
    m_closableWhileWaiting = closableWhileWaiting;
    VWebviewParams params;
    params.url = address;
    params.name = uniqueViewName(viewName);
    params.showWaitingWidget = true;
    params.showErrorPage = true;
    params.allowClose = true;
    params.allowHide = true;
    params.takeFocus = takeFocus;
    params.closeOnEscape = closeOnEscape;
    init(params);
}

void VxMissFontWebWidget::showEvent(QShowEvent *event)
{
    VCefViewWidget::showEvent(event);
    VOlFMissFontDownloadToast *toast = findMissFontDownloadToast(this);
    if (toast && toast->isVisible()
        && (toast->stateId() == ToastStateId::Downloading || toast->stateId() == ToastStateId::Failed)) {
        toast->hide();
    }
    pushUiEvent("notifyDisplay");
}

void VxMissFontWebWidget::hideEvent(QHideEvent *event)
{
    VCefViewWidget::hideEvent(event);
    VOlFMissFontDownloadToast *toast = findMissFontDownloadToast(this);
    if (toast && !toast->isVisible() && toast->stateId() == ToastStateId::Downloading)
        toast->showOnParent();
}

QWidget *VxMissFontWebWidget::createWaitingWidget()
{
    return VPluginLoadWidget::createPluginLoadWidget(this, {}, 0.0, m_closableWhileWaiting);
}

void VxMissFontWebWidget::onloadFinished(bool)
{
    if (isVisible())
        pushUiEvent("notifyDisplay");
}

QString missFontPageUrl(const QString &route)
{
    const bool endsThePath = route.isEmpty() || route.startsWith('#') || route.startsWith('?');
    const QString page = QStringLiteral("glyphora_webplumefontstyle/entry.html%1");
    return webResourceUrl(page.arg(endsThePath ? route : '#' + route), true);
}

VxMissFontWebWidget *createMissFontWebWidget(QWidget *parent)
{
    if (!parent)
        return nullptr;
    auto *widget = new VxMissFontWebWidget(parent);
    QTimer::singleShot(0, widget, [widget, address = missFontPageUrl(kPaneRoute)] {
        widget->loadPage(address, VxMissFontWebWidget::kViewName, false, false, false);
    });
    widget->hide();
    return widget;
}

VxMissFontWebWidget *findMissFontWebWidget(const QWidget *widget)
{
    const VxMainWindow *window = relatedMainWindow(widget);
    return window ? window->findChild<VxMissFontWebWidget *>(kObjectName) : nullptr;
}

bool isMissFontWebWidgetVisible(const QWidget *widget)
{
    const QWidget *view = findMissFontWebWidget(widget);
    return view && view->isVisible();
}
