#include "foundation/host/vplumejsapilite/vplumecommonwebdiaglog.h"

#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/look/theme.h"
#include "host/nuolite/web/webhelpers.h"

#include <QWindow>

namespace {

// Of a window that is moved while it is being shown, Qt may believe ever after that it lies at the screen's
// corner, where the window manager held it for a moment. Its lists and dialogs would then open far from it.
void confirmPositionOnceActive(QWidget *window)
{
    auto *once = new QObject(window);
    QObject::connect(window->windowHandle(), &QWindow::activeChanged, once, [=, position = window->pos()] {
        window->move(position);
        once->deleteLater();
    });
}

} // namespace

VPlumeCommonDragableWidget::VPlumeCommonDragableWidget(QWidget *parent, const QString &name, WidgetType type)
    : VPlumeCommonWebWidget(parent, name, type)
{}

void VPlumeCommonDragableWidget::setTitleBarRect(const QRect &rect)
{
    m_titleBarRect = rect;
    if (container())
        container()->setTitleBarRect(rect);
}

VPlumeCommonWebDiaglog::VPlumeCommonWebDiaglog(QWidget *parent, const QString &name)
    : VPlumeCommonDragableWidget(parent, name, Dialog)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_closeButton = standin::createCloseButton(this, [this] { closeWindow(CloseReason::ByUser); });
}

void VPlumeCommonWebDiaglog::setOutlined(bool outlined)
{
    const int width = outlined ? 1 : 0;
    setContentsMargins(width, width, width, width);
}

void VPlumeCommonWebDiaglog::showEvent(QShowEvent *event)
{
    VPlumeCommonDragableWidget::showEvent(event);
    if (testAttribute(Qt::WA_Moved))
        confirmPositionOnceActive(this);
    activateWindow();
}

void VPlumeCommonWebDiaglog::paintEvent(QPaintEvent *)
{
    // The page covers all but the outline.
    QPainter(this).fillRect(rect(), look::token("vd-color-text-disabled"));
}

bool VPlumeCommonWebDiaglog::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        closeWindow(CloseReason::ByUser);
        return true;
    }
    if (event->type() == QEvent::ChildPolished && m_closeButton)
        m_closeButton->raise();
    return VPlumeCommonDragableWidget::event(event);
}
