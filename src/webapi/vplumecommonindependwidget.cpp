#include "webapi/vplumecommonindependwidget.h"

#include "foundation/host/nuolite/vxcommonwebwidget.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxonlinewidget.h"
#include "foundation/settings.h"
#include "foundation/widgethelpers.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

constexpr uint kDefaultBackgroundMs = 300000;

} // namespace

VPlumeCommonIndependWidget::VPlumeCommonIndependWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    const auto *popup = nearestAncestor<VCefPopupWidgetExTr>(parent);
    if (popup && popup->property("noFocus").toBool()) {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setAttribute(Qt::WA_NativeWindow);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (parent)
        resize(parent->size());

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &VPlumeCommonIndependWidget::onBackGround);
}

void VPlumeCommonIndependWidget::setContentWidget(QWidget *widget)
{
    m_content = widget;
    layout()->addWidget(widget);
    resize(widget->sizeHint());
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
        setFixedWidth(widget->width());
    if (sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
        setFixedHeight(widget->height());
}

void VPlumeCommonIndependWidget::attachToPopup(QWidget *popup)
{
    QWidget *child = firstChildWidget();
    // Lets the host tell this move from other changes of parent.
    qApp->setProperty("_withinSetParent", true);
    if (child && child->property("NoActivateOnSetParent").toBool())
        setParent(popup, Qt::WindowDoesNotAcceptFocus);
    else
        setParent(popup);
    qApp->setProperty("_withinSetParent", false);

    show();
    if (child)
        child->show();
}

void VPlumeCommonIndependWidget::onUpdateWidgetSize()
{
    if (!m_content)
        return;
    const QSize hint = m_content->sizeHint();
    const QSize size = hint.isEmpty() ? m_content->size() : hint;
    if (m_content->property("handleUpdateSize").toBool() || size.isEmpty()) {
        resize(hint);
        return;
    }
    setFixedSize(size);
    if (auto *frame = nearestAncestor<VxOnlineWidget>(this))
        frame->setFixedSize(size);
}

void VPlumeCommonIndependWidget::onPopupQuit()
{
    setParent(nullptr);
    hide();
    m_independent = false;
    emit popupHide();
}

void VPlumeCommonIndependWidget::onBackGround()
{
    if (!firstChildWidget())
        return;
    emit timeOut();
    deleteLater();
}

void VPlumeCommonIndependWidget::ensureWindowOrder()
{
    auto *popup = nearestAncestor<VPopupWidget>(parentWidget());
    if (!popup || !popup->internalWinId())
        return;
    popup->raise();
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void VPlumeCommonIndependWidget::showEvent(QShowEvent *event)
{
    setProperty("CurrentComponentName", vrt::appName());
    QWidget::showEvent(event);
    if (!m_independent)
        QMetaObject::invokeMethod(this, &VPlumeCommonIndependWidget::ensureWindowOrder, Qt::QueuedConnection);
    m_hideTimer.stop();
    auto *page = qobject_cast<nuolite::VxCommonWebWidget *>(firstChildWidget());
    if (page && page->isBrowserCreated())
        QMetaObject::invokeMethod(page, "NotifyDisplay", Qt::DirectConnection);
}

void VPlumeCommonIndependWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    const uint interval =
        commonPluginSettingValue("webwidget", "backroundinterval", kDefaultBackgroundMs).toUInt();
    m_hideTimer.start(int(qMin<uint>(interval, std::numeric_limits<int>::max())));
}

QWidget *VPlumeCommonIndependWidget::firstChildWidget()
{
    if (!m_firstChild)
        m_firstChild = findChild<QWidget *>();
    return m_firstChild;
}
