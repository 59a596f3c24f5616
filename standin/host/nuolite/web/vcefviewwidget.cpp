#include "foundation/host/nuolite/vcefviewwidget.h"

#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/webhelpers.h"

struct VCefViewWidget::Private
{
    VxWebViewContainer *container = nullptr;
    VWebviewParams params;
    QPointer<QWidget> waitingWidget;
};

VCefViewWidget::VCefViewWidget(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    auto *view = d->container = new VxWebViewContainer(this);
    standin::fillParent(view);
    setFocusProxy(view);

    connect(view, &VxWebViewContainer::browserCreated, this, [this] {
        if (d->params.takeFocus)
            d->container->setPageFocus(true);
    });
    connect(view, &VxWebViewContainer::loadFinished, this, [this](bool ok) {
        delete d->waitingWidget;
        emit sigLoadFinished(ok);
    });
    connect(view, &VxWebViewContainer::browserException, this,
            [this] { emit d->container->loadFinished(false); });
    connect(view, &VxWebViewContainer::closeRequested, this, [this] {
        if (d->params.allowClose)
            emit sigClose();
    });
    connect(view, &VxWebViewContainer::hideRequested, this, [this] {
        if (d->params.allowHide)
            emit sigHide();
    });
}

VCefViewWidget::~VCefViewWidget()
{
    delete d->container;
}

void VCefViewWidget::init(const VWebviewParams &params)
{
    d->params = params;
    // Deferred, so that a subclass may finish its own set-up before it is asked for the widget.
    QTimer::singleShot(0, this, [this] {
        if (!d->params.showWaitingWidget || d->waitingWidget)
            return;
        d->waitingWidget = createWaitingWidget();
        if (d->waitingWidget)
            d->waitingWidget->show();
    });
    d->container->setErrorPage(params.showErrorPage ? standin::defaultErrorPage() : QUrl());
    d->container->load(params.url, params.name);
}

VxWebViewContainer *VCefViewWidget::container() const
{
    return d->container;
}

QWidget *VCefViewWidget::createWaitingWidget()
{
    return VPluginLoadWidget::createPluginLoadWidget(this, d->params.name, 0.0, false);
}

void VCefViewWidget::keyPressEvent(QKeyEvent *event)
{
    if (d->params.closeOnEscape && event->matches(QKeySequence::Cancel))
        emit sigClose();
    else
        QWidget::keyPressEvent(event);
}
