/*
 * Implements a frameless popup window that places itself, keeps itself listed in OpenPopups while
 * shown, and gives the focus back when hidden. showBelow and show record what to place it by and
 * then open it; the Show event registers it, each LayoutRequest fits it again to its content, and
 * the Hide event forgets the placement. Hence every opening has to supply its opener or anchor
 * anew. A secondary popup is shown without taking the focus.
 */
#include "foundation/host/vshell/vpopupwidget.h"

#include "foundation/host/vshell/vshellevents.h"
#include "host/vshell/gallery/gallerylook.h"
#include "host/vshell/gallery/openpopups.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>

using namespace gallery;

namespace {

constexpr int kPadding = 8;
constexpr int kOpenerGap = 2;

// A point that lies on no screen falls back to the primary one.
QRect screenAround(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The outer qMax lets the top left corner win when the rectangle is too large. In an area from 0
// to 999, a width of 300 at 900 moves to 700, while a width of 1200 gives min(900, -200) and so
// starts at 0.
QRect keptInside(QRect rect, const QRect &area)
{
    rect.moveLeft(qMax(area.left(), qMin(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(qMax(area.top(), qMin(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

struct VPopupWidget::Private
{
    QSize wantedSize(int availableHeight) const;
    QRect geometryBelowOpener() const;
    QRect geometryBesideAnchor() const;
    void fit();
    void open();
    void onShown();
    void handBackFocus();
    void onHidden();

    VPopupWidget *q = nullptr;
    QVBoxLayout *layout = nullptr;
    QPointer<QWidget> content;
    // What the open popup is placed by: the opener, else the anchor and point, else nothing.
    QPointer<QWidget> opener;
    std::optional<std::pair<QRect, QPoint>> anchor;
    bool secondary = false;
    bool drawBorder = true;
    bool fillSurface = true;
};

// Cuts the content's height to the space there is, but never below the layout's minimum: a hint of
// 600 with 400 available and a minimum of 450 gives 450. The result can thus exceed the space,
// which is why callers pass it through keptInside.
QSize VPopupWidget::Private::wantedSize(int availableHeight) const
{
    QSize size = layout->totalSizeHint();
    size.setHeight(qMin(size.height(), availableHeight));
    return size.expandedTo(layout->totalMinimumSize());
}

QRect VPopupWidget::Private::geometryBelowOpener() const
{
    const QRect box(opener->mapToGlobal({0, 0}), opener->size());
    const QRect screen = screenAround(box.center());
    const int gap = scaled(kOpenerGap);
    const int below = screen.bottom() - box.bottom() - gap;
    const int above = box.top() - screen.top() - gap;
    // Goes upward only if the popup does not fit below and there is more room above. With a screen
    // from 0 to 1079, an opener from 870 to 899 and a gap of 2, there are 178 pixels below and 868
    // above, so a popup 300 high opens upward and one 150 high downward.
    const bool upward = above > below && layout->totalSizeHint().height() > below;

    QRect rect({}, wantedSize(upward ? above : below));
    rect.moveTop(upward ? box.top() - gap - rect.height() : box.bottom() + 1 + gap);
    rect.moveLeft(opener->isRightToLeft() ? box.right() + 1 - rect.width() : box.left());
    return keptInside(rect, screen);
}

QRect VPopupWidget::Private::geometryBesideAnchor() const
{
    const auto &[anchorRect, point] = *anchor;
    const QRect screen = screenAround(point);
    QRect rect(point, wantedSize(screen.height()));
    // If the popup would cross the right screen edge at the point, it flips to the other side and
    // ends just left of the anchor. With an edge at 1919, x 1800 and width 200 reach 1999; an
    // anchor starting at 1500 then puts the right edge at 1499.
    if (rect.right() > screen.right())
        rect.moveRight(anchorRect.left() - 1);
    return keptInside(rect, screen);
}

// With neither opener nor anchor the geometry is left alone, so a popup shown by other means stays
// where its owner put it.
void VPopupWidget::Private::fit()
{
    if (opener)
        q->setGeometry(geometryBelowOpener());
    else if (anchor)
        q->setGeometry(geometryBesideAnchor());
}

void VPopupWidget::Private::open()
{
    // The order matters: listeners may resize the content first, polishing applies the style that
    // size hints depend on, and fitting before show() makes the popup appear in its final place.
    emit q->updateContentWidgetSize();
    q->ensurePolished();
    fit();
    q->show();
}

void VPopupWidget::Private::onShown()
{
    OpenPopups::instance()->add(q, opener);
    if (secondary)
        return;
    // Queued, because only a window that is on the screen can take the focus.
    const auto activate = [this] {
        // The popup may have been hidden again before the queued call runs.
        if (q->isVisible())
            q->activateWindow();
    };
    // With q as context, the call is dropped if the popup is destroyed first.
    QMetaObject::invokeMethod(q, activate, Qt::QueuedConnection);
}

// No window manager knows of the popup, so none would hand the focus back to its owner.
void VPopupWidget::Private::handBackFocus()
{
    QWidget *owner = q->parentWidget() ? q->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QWidget *active = QApplication::activeWindow();
    // A popup that has only just taken the focus from the one below has not been told so yet.
    const bool mayHaveFocus = !secondary && active == owner && qobject_cast<VPopupWidget *>(owner);
    // If the active window is an unrelated one, the focus stays there, so closing a popup does not
    // pull it away.
    if (mayHaveFocus || liesIn(active, q))
        owner->activateWindow();
}

void VPopupWidget::Private::onHidden()
{
    opener.clear();
    anchor.reset();
    OpenPopups::instance()->remove(q);
}

VPopupWidget::VPopupWidget(QWidget *parent, int, Qt::WindowFlags flags, bool secondary)
    : QWidget(parent, (flags & ~Qt::WindowType_Mask) | Qt::Tool | Qt::FramelessWindowHint
                          | Qt::BypassWindowManagerHint)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->secondary = secondary;
    d->layout = new QVBoxLayout(this);
    // Stops the layout from imposing its minimum size on the window; fit() decides the geometry.
    d->layout->setSizeConstraint(QLayout::SetNoConstraint);
    setAttribute(Qt::WA_ShowWithoutActivating, secondary);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_X11NetWmWindowTypeCombo);
    // Sets the margins, so the layout and the secondary flag must be in place by now.
    setDrawBorder(true);
}

VPopupWidget::~VPopupWidget()
{
    emit aboutToDestory();
    // Hiding must happen here. In the QWidget destructor the Hide event would no longer reach
    // event() of this class, and OpenPopups would keep a pointer to a dead popup.
    if (isVisible())
        hide();
}

QWidget *VPopupWidget::contentWidget() const
{
    return d->content;
}

void VPopupWidget::setContentWidget(QWidget *widget)
{
    if (widget == d->content)
        return;
    // The previous content may have moved into the new one.
    if (d->content && d->content->parentWidget() == this) {
        d->layout->removeWidget(d->content);
        // The old content is hidden but not deleted; it remains a child of the popup.
        d->content->hide();
    }
    d->content = widget;
    if (!widget)
        return;
    // The popup becomes the owner. setParent also hides the widget, hence the show() below.
    widget->setParent(this);
    d->layout->addWidget(widget);
    widget->show();
}

void VPopupWidget::setDrawBorder(bool draw)
{
    d->drawBorder = draw;
    // A secondary popup lies over its neighbour's colour and always needs a line around it.
    const int margin = draw ? scaled(kPadding) : int(d->secondary);
    d->layout->setContentsMargins(margin, margin, margin, margin);
}

void VPopupWidget::setThemeSurface(bool fill)
{
    d->fillSurface = fill;
    update();
}

void VPopupWidget::showBelow(QWidget *opener)
{
    d->opener = opener;
    d->open();
}

void VPopupWidget::show(const QRect &anchor, const QPoint &pos)
{
    // fit() prefers an opener, so one left from an earlier call would override the anchor.
    d->opener.clear();
    d->anchor = {anchor, pos};
    d->open();
}

void VPopupWidget::setVisible(bool visible)
{
    // The hide event is too late for this. When a window vanishes with the focus, the window manager
    // activates the main window, and that closes the popups which were to stay open.
    if (!visible && isVisible())
        d->handBackFocus();
    QWidget::setVisible(visible);
}

bool VPopupWidget::event(QEvent *event)
{
    if (event->type() == VShellEvent::ClosePopup) {
        // Closing ends in setVisible(false), so focus and registration are handled as for any
        // other hide.
        close();
        event->ignore();
        return true;
    }
    switch (event->type()) {
    case QEvent::Show:
        d->onShown();
        break;
    case QEvent::Hide:
        // Sent before onHidden clears the opener and the anchor and takes the popup off the list.
        emit aboutToHide();
        d->onHidden();
        break;
    case QEvent::LayoutRequest:
        // Content that changes size while the popup is open moves and resizes it at once.
        d->fit();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void VPopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (d->fillSurface || d->secondary)
        painter.fillRect(rect(), color(Color::Background));
    if (d->drawBorder || d->secondary) {
        painter.setPen(color(Color::Border));
        // Half a pixel inward puts the middle of the one-pixel pen on the outermost pixels, so the
        // line is sharp and fits into the one-pixel margin of a secondary popup.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void VPopupWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

VCefPopupWidgetEx::VCefPopupWidgetEx(QWidget *parent, int popupType, Qt::WindowFlags flags)
    : VPopupWidgetEx(parent, popupType, flags)
{
    // Lets the content reach the window's edge, except in a secondary popup, which keeps one pixel
    // for its line.
    setDrawBorder(false);
}

// Hooking is no more than a mark that OpenPopups keeps for the popup; no state is held here.
void VMouseHook::hook(VPopupWidget *popup)
{
    OpenPopups::instance()->setHooked(popup, true);
}

void VMouseHook::unHook(VPopupWidget *popup)
{
    OpenPopups::instance()->setHooked(popup, false);
}
