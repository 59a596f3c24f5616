/*
 * Answers a widget's ToolTip event with a bubble of its own, made on first need. Content set by
 * setContentWidget() takes precedence over the widget's toolTip() text. Leaving, hiding or
 * pressing the widget hides a text at once; with content, a timer looks repeatedly whether the
 * mouse is still over the bubble.
 */
#include "menulist/kit/tooltips/volftooltiphook.h"

#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/tooltips/vmouseforpopupoutwidgethook.h"
#include "menulist/kit/tooltips/volftooltip.h"

#include <QCursor>
#include <QEvent>

namespace {

constexpr int kHoverCheckMs = 500;

void makeCurrent(VOlfToolTip *toolTip)
{
    // A guarded pointer, because a tooltip is destroyed with its widget and may go while it is
    // current.
    static QPointer<VOlfToolTip> current;
    if (current && current != toolTip)
        current->hidePopup();
    current = toolTip;
}

} // namespace

VOlfToolTipHook *VOlfToolTipHook::install(QWidget *widget)
{
    if (!widget)
        return nullptr;
    // Direct children only, or the hook of a nested widget would be taken for this widget's.
    auto *hook = widget->findChild<VOlfToolTipHook *>(QString(), Qt::FindDirectChildrenOnly);
    return hook ? hook : new VOlfToolTipHook(widget);
}

VOlfToolTipHook::VOlfToolTipHook(QWidget *widget) : QObject(widget), m_widget(widget)
{
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kHoverCheckMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &VOlfToolTipHook::hideUnlessHovered);
    widget->installEventFilter(this);
}

void VOlfToolTipHook::setPopupDirection(VLitePopupWidget::PopupDir direction)
{
    ensureToolTip()->setPopupDirection(direction);
}

void VOlfToolTipHook::setContentWidget(QWidget *content)
{
    m_content = content;
    prepareContent();
    // prepareContent() has made the tooltip by now if there is content. With neither, install()
    // gets null and returns null.
    if (auto *outsideHook = VMouseForPopupOutWidgetHook::install(m_toolTip))
        outsideHook->setAnchorWidget(nearestAncestor<VPopupWidgetEx>(m_widget));
}

void VOlfToolTipHook::showToolTip()
{
    makeCurrent(ensureToolTip());
    if (!prepareContent())
        showText();
    else if (!m_toolTip->isVisible())
        m_toolTip->popup(m_widget);
}

void VOlfToolTipHook::restartTimer()
{
    if (!m_toolTip)
        return;
    if (prepareContent())
        m_checkTimer.start();
    else
        m_toolTip->hidePopup();
}

bool VOlfToolTipHook::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        showToolTip();
        // Keeps Qt from showing its own tooltip as well.
        return true;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        restartTimer();
        return false;
    default:
        return false;
    }
}

VOlfToolTip *VOlfToolTipHook::ensureToolTip()
{
    if (!m_toolTip)
        m_toolTip = new VOlfToolTip(m_widget);
    return m_toolTip;
}

// Tells whether there is content, and puts it into the bubble if it is not there yet.
bool VOlfToolTipHook::prepareContent()
{
    if (!m_content)
        return false;
    VOlfToolTip *toolTip = ensureToolTip();
    if (toolTip->contentWidget() == m_content)
        return true;
    // The attribute goes first: while it is set, Qt puts the flag back.
    toolTip->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    toolTip->setWindowFlag(Qt::WindowTransparentForInput, false);
    toolTip->setMouseTracking(true);
    toolTip->setContentWidget(m_content);
    return true;
}

void VOlfToolTipHook::showText()
{
    const QString text = m_widget->toolTip();
    // The same text is not popped up again while it shows.
    if (text.isEmpty() || (m_toolTip->isVisible() && m_toolTip->text() == text))
        return;
    // From widget to global coordinates: 10,0 in a widget at 200,300 becomes 210,300. Without the
    // property the rectangle stays empty, and the whole widget is the anchor.
    const QRect rect =
        m_widget->property(kToolTipRectProperty).toRect().translated(m_widget->mapToGlobal({}));
    if (rect.isEmpty())
        m_toolTip->showText(text, m_widget);
    else if (rect.contains(QCursor::pos()))
        m_toolTip->showText(text, m_widget, VOlfToolTip::anchorPoint(rect, m_toolTip->popupDirection()));
}

void VOlfToolTipHook::hideUnlessHovered()
{
    if (!m_toolTip)
        return;
    // The timer is single-shot, so it is started again for as long as the mouse stays over the
    // bubble.
    if (m_toolTip->isVisible() && m_toolTip->geometry().contains(QCursor::pos()))
        m_checkTimer.start();
    else
        m_toolTip->hidePopup();
}
