#include "foundation/host/nuolite/vxcommonwebwidget.h"

#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/nuolite/vxcommonjsapi.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/webhelpers.h"

namespace nuolite {
namespace {

// A page that has loaded but never says that it is ready is shown all the same.
constexpr int kReadyTimeoutMs = 3000;

} // namespace

struct VxCommonWebWidget::Private
{
    QWidget *notice();

    VxWebViewContainer *container = nullptr;
    QPointer<VxCommonJsApi> api;
    QPointer<QWidget> waitingWidget;
    QPointer<QWidget> exceptionNotice;
    QTimer readyTimer;
    bool pageLoaded = false;
};

QWidget *VxCommonWebWidget::Private::notice()
{
    if (exceptionNotice)
        return exceptionNotice;
    exceptionNotice = new QWidget(container);
    exceptionNotice->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(exceptionNotice);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(new QLabel(QCoreApplication::translate("WebView", "This page has stopped working.")));
    standin::fillParent(exceptionNotice);
    return exceptionNotice;
}

VxCommonWebWidget::VxCommonWebWidget(QWidget *parent, const QString &name)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(name);
    d->readyTimer.setSingleShot(true);
    d->readyTimer.setInterval(kReadyTimeoutMs);
    connect(&d->readyTimer, &QTimer::timeout, this, &VxCommonWebWidget::showWebWidget);
}

VxCommonWebWidget::~VxCommonWebWidget()
{
    delete d->api;
    delete d->container;
}

void VxCommonWebWidget::init(const QString &address, const QString &pageName, bool showWaiting,
                             JsApiFlag flag)
{
    if (!d->container)
        initWebView();
    if (flag == WithJsApi && !d->api) {
        d->api = createJsApi();
        d->container->setJsApi(d->api);
    }
    if (showWaiting && !d->waitingWidget) {
        d->waitingWidget = createWaitingWidget();
        if (d->waitingWidget)
            d->waitingWidget->show();
    }
    delete d->exceptionNotice;
    d->readyTimer.stop();
    d->pageLoaded = false;
    d->container->setErrorPage(getErrorPage());
    d->container->load(address, pageName);
}

void VxCommonWebWidget::reload(const QString &address, const QString &pageName)
{
    VxCommonWebWidget::init(address, pageName, true, WithJsApi);
}

void VxCommonWebWidget::initWebView()
{
    auto *view = d->container = new VxWebViewContainer(this);
    standin::fillParent(view);
    view->lower();
    setFocusProxy(view);
    connect(view, &VxWebViewContainer::browserCreated, this, &VxCommonWebWidget::onBrowserCreated);
    connect(view, &VxWebViewContainer::loadFinished, this, &VxCommonWebWidget::onLoadedFinished);
    connect(view, &VxWebViewContainer::browserException, this, &VxCommonWebWidget::onBrowserException);
    connect(view, &VxWebViewContainer::closeRequested, this, [this] { closeWindow(CloseReason::ByPage); });
}

VxWebViewContainer *VxCommonWebWidget::container() const
{
    return d->container;
}

VxCommonJsApi *VxCommonWebWidget::jsApi() const
{
    return d->api;
}

bool VxCommonWebWidget::isBrowserCreated() const
{
    return d->container && d->container->browserWidget();
}

bool VxCommonWebWidget::isPageLoaded() const
{
    return d->pageLoaded;
}

void VxCommonWebWidget::closeWindow(CloseReason)
{
    close();
}

void VxCommonWebWidget::showWebWidget()
{
    d->readyTimer.stop();
    delete d->waitingWidget;
}

void VxCommonWebWidget::NotifyDisplay()
{
    if (d->container)
        d->container->sendPush("notifyDisplay", {}, true);
}

void VxCommonWebWidget::onBrowserCreated()
{
    if (isWindow())
        d->container->setPageFocus(true);
}

void VxCommonWebWidget::onLoadedFinished(bool ok)
{
    d->pageLoaded = ok;
    if (ok && d->api)
        d->readyTimer.start();
    else
        showWebWidget();
}

void VxCommonWebWidget::onBrowserException(int)
{
    d->pageLoaded = false;
    showWebWidget();
    if (d->container)
        d->notice();
}

void VxCommonWebWidget::showExceptionClose()
{
    if (!d->container || d->notice()->findChild<QPushButton *>())
        return;
    auto *button = new QPushButton(QCoreApplication::translate("WebView", "Close"));
    d->notice()->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, d->container, &VxWebViewContainer::closeExceptionWebPage);
}

VxCommonJsApi *VxCommonWebWidget::createJsApi()
{
    return new VxCommonJsApi(container(), this);
}

QWidget *VxCommonWebWidget::createWaitingWidget()
{
    return VPluginLoadWidget::createPluginLoadWidget(this, objectName(), 0.0, false);
}

QUrl VxCommonWebWidget::getErrorPage()
{
    return standin::defaultErrorPage();
}

} // namespace nuolite
