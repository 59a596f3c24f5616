/*
 * Lays the bar over the content by giving the viewport a negative margin as wide as the bar. A
 * change of the bar's width or of the area's policy has to end in overlayContent, as setBarWidth
 * and setShown do. A scroll shows the bar and restarts a single-shot timer, whose timeout hides
 * the bar again.
 */
#include "menulist/kit/widgets/volfverticalscrollbar.h"

#include "foundation/widgethelpers.h"
#include "menulist/kit/widgets/volfscrollarea.h"

namespace {

constexpr int kThinWidth = 6;
constexpr int kHoveredWidth = 10;
constexpr int kHideAfterMs = 2000;

} // namespace

VOlfVerticalScrollBar::VOlfVerticalScrollBar(VOlfScrollArea *area)
    : QScrollBar(Qt::Vertical, area)
    , m_area(area)
{
    // The rows show through beside the handle.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideAfterMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &VOlfVerticalScrollBar::onHideTimeout);
    connect(this, &QScrollBar::valueChanged, this, &VOlfVerticalScrollBar::onValueChanged);
    setBarWidth(scaled(kThinWidth));
}

void VOlfVerticalScrollBar::setBarWidth(int width)
{
    setFixedWidth(width);
    // Qt's own container around the bar, found by its internal object name. If there is none, only
    // the bar is resized.
    if (auto *container = m_area->findChild<QWidget *>("qt_scrollarea_vcontainer"))
        container->setFixedWidth(width);
    overlayContent();
}

// The area places its bar by this hint, whatever the bar's real width.
QSize VOlfVerticalScrollBar::sizeHint() const
{
    return {maximumWidth(), QScrollBar::sizeHint().height()};
}

void VOlfVerticalScrollBar::enterEvent(QEvent *event)
{
    setBarWidth(scaled(kHoveredWidth));
    QScrollBar::enterEvent(event);
}

void VOlfVerticalScrollBar::leaveEvent(QEvent *event)
{
    // A drag can take the mouse off the bar, which stays wide while the slider is held.
    if (!isSliderDown())
        setBarWidth(scaled(kThinWidth));
    QScrollBar::leaveEvent(event);
}

void VOlfVerticalScrollBar::onValueChanged()
{
    if (m_keyScrolling)
        return;
    setShown(true);
    m_hideTimer.start();
    emit sigGalleryViewPortChange(false);
}

void VOlfVerticalScrollBar::onHideTimeout()
{
    // A bar in use is not hidden but checked again after another 2000 ms.
    if (underMouse() || isSliderDown())
        m_hideTimer.start();
    else
        setShown(false);
}

void VOlfVerticalScrollBar::setShown(bool shown)
{
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (m_area->verticalScrollBarPolicy() == policy)
        return;
    m_area->setVerticalScrollBarPolicy(policy);
    overlayContent();
}

// Gives the viewport back the room that the bar takes from it, so the content never moves.
void VOlfVerticalScrollBar::overlayContent()
{
    // setFixedWidth also sets maximumWidth, which sizeHint reports, so a bar 10 pixels wide gives
    // a margin of -10.
    const int taken = m_area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? maximumWidth() : 0;
    if (isRightToLeft())
        m_area->setViewportMargins(-taken, 0, 0, 0);
    else
        m_area->setViewportMargins(0, 0, -taken, 0);
}
