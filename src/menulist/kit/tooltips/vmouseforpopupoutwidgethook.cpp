/*
 * Hands mouse events to a window that stands beside an open drop-down. While the window is shown,
 * an event filter on its native window, and on that of a popup parent, catches moves, presses and
 * releases; deliver() sends a copy to the child under the mouse. Enter and leave are imitated for
 * that child, and the anchor popup's own mouse hook is off for as long as a child is hovered.
 */
#include "menulist/kit/tooltips/vmouseforpopupoutwidgethook.h"

#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/widgethelpers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

VPopupWidget *asOpenPopup(QWidget *widget)
{
    return widget && widget->isVisible() ? qobject_cast<VPopupWidget *>(widget) : nullptr;
}

} // namespace

VMouseForPopupOutWidgetHook *VMouseForPopupOutWidgetHook::install(QWidget *widget)
{
    if (!widget)
        return nullptr;
    auto *hook = widget->findChild<VMouseForPopupOutWidgetHook *>();
    return hook ? hook : new VMouseForPopupOutWidgetHook(widget);
}

VMouseForPopupOutWidgetHook::VMouseForPopupOutWidgetHook(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
    // A widget that is already visible sends no Show event, so watching has to start here.
    if (widget->isVisible())
        startWatching();
}

void VMouseForPopupOutWidgetHook::setAnchorWidget(QWidget *anchor)
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (anchor)
        anchor->installEventFilter(this);
}

// True, which stops the original event, is returned only after deliver() has passed on a copy.
// Otherwise the child could get the same event twice.
bool VMouseForPopupOutWidgetHook::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_widget)
            startWatching();
        return false;
    case QEvent::Hide:
        // Closing the window brings its own Hide event, which then ends the watching.
        if (watched == m_anchor)
            m_widget->close();
        else if (watched == m_widget)
            stopWatching();
        return false;
    case QEvent::Leave:
        // Without a mouse grab no further move arrives that would tell.
        if (watched == m_window)
            clearHoveredChild();
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The filter also sits on m_widget, which can be the target of a delivered copy. Accepting
        // only the two native windows here keeps that copy from being delivered again without end.
        return (watched == m_window || watched == m_grabbingWindow)
               && deliver(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

void VMouseForPopupOutWidgetHook::startWatching()
{
    // Looked up at each show, because a widget may have no native window before it is first shown.
    m_window = m_widget->windowHandle();
    if (m_window)
        m_window->installEventFilter(this);
    const QWidget *parent = m_widget->parentWidget();
    m_grabbingWindow = parent && parent->windowType() == Qt::Popup ? parent->windowHandle() : nullptr;
    if (m_grabbingWindow)
        m_grabbingWindow->installEventFilter(this);
    // stopWatching() took this filter off. Where it is still installed, Qt keeps a single one, so
    // events do not arrive twice.
    if (m_anchor)
        m_anchor->installEventFilter(this);
}

void VMouseForPopupOutWidgetHook::stopWatching()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_grabbingWindow)
        m_grabbingWindow->removeEventFilter(this);
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    clearHoveredChild();
}

// Takes a mouse event of the window straight to the widget under it, past whoever holds the mouse.
bool VMouseForPopupOutWidgetHook::deliver(const QMouseEvent &event)
{
    const QPoint globalPos = event.globalPos();
    if (!globalRectOf(m_widget).contains(globalPos)) {
        clearHoveredChild();
        return false;
    }
    // Over a bare part of the window childAt() gives null: nothing is hovered, and the event goes
    // to the window itself.
    setHoveredChild(m_widget->childAt(m_widget->mapFromGlobal(globalPos)));

    QWidget *target = m_hoveredChild ? m_hoveredChild.data() : m_widget;
    QMouseEvent local(event.type(), target->mapFromGlobal(globalPos), event.windowPos(), event.screenPos(),
                      event.button(), event.buttons(), event.modifiers());
    QCoreApplication::sendEvent(target, &local);
    return true;
}

void VMouseForPopupOutWidgetHook::setHoveredChild(QWidget *child)
{
    if (child == m_hoveredChild)
        return;
    // Must come before the unhooking below, since it hooks the anchor popup again.
    clearHoveredChild();
    m_hoveredChild = child;
    if (!child)
        return;
    if (VPopupWidget *popup = asOpenPopup(m_anchor))
        VMouseHook::unHook(popup);

    const QPoint globalPos = QCursor::pos();
    QEnterEvent enter(child->mapFromGlobal(globalPos), m_widget->mapFromGlobal(globalPos), globalPos);
    // Qt sets this attribute in its own dispatch, which is bypassed here; underMouse() depends on
    // it.
    child->setAttribute(Qt::WA_UnderMouse);
    child->update();
    QCoreApplication::sendEvent(child, &enter);
}

void VMouseForPopupOutWidgetHook::clearHoveredChild()
{
    // Emptied before the Leave event is sent, so a nested call made by its handler finds nothing
    // to do.
    QWidget *child = std::exchange(m_hoveredChild, nullptr);
    if (!child)
        return;
    if (VPopupWidget *popup = asOpenPopup(m_anchor))
        VMouseHook::hook(popup);

    QEvent leave(QEvent::Leave);
    child->setAttribute(Qt::WA_UnderMouse, false);
    child->update();
    QCoreApplication::sendEvent(child, &leave);
}
