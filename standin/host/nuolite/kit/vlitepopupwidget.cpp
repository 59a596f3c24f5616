#include "foundation/host/nuolite/vlitepopupwidget.h"

#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>

using look::px;

namespace {

using Side = VLitePopupWidget::PopupDir;
constexpr int kArrowSize = 6;

bool isSideways(Side side)
{
    return side == Side::PopupLeft || side == Side::PopupRight;
}

Side opposite(Side side)
{
    if (isSideways(side))
        return side == Side::PopupLeft ? Side::PopupRight : Side::PopupLeft;
    return side == Side::PopupAbove ? Side::PopupBelow : Side::PopupAbove;
}

QPoint edgeCentre(const QRect &rect, Side side)
{
    if (isSideways(side))
        return {side == Side::PopupLeft ? rect.left() : rect.right() + 1, rect.center().y()};
    return {rect.center().x(), side == Side::PopupAbove ? rect.top() : rect.bottom() + 1};
}

// The strip that the arrow takes, on the edge that faces the anchor.
QMargins arrowStrip(Side side, int size)
{
    return {side == Side::PopupRight ? size : 0, side == Side::PopupBelow ? size : 0,
            side == Side::PopupLeft ? size : 0, side == Side::PopupAbove ? size : 0};
}

bool leavesScreen(const QRect &bubble, const QRect &screen, Side side)
{
    if (isSideways(side))
        return bubble.left() < screen.left() || bubble.right() > screen.right();
    return bubble.top() < screen.top() || bubble.bottom() > screen.bottom();
}

} // namespace

VLiteWidgetContainerWindow::VLiteWidgetContainerWindow(QWidget *parent, Qt::WindowFlags flags)
    : VLiteWidget(parent, flags | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    (new QVBoxLayout(this))->setContentsMargins({});
}

void VLiteWidgetContainerWindow::setContentWidget(QWidget *content)
{
    QWidget *previous = contentWidget();
    if (previous == content)
        return;
    if (previous) {
        layout()->removeWidget(previous);
        previous->hide();
        previous->deleteLater();
    }
    if (content) {
        layout()->addWidget(content);
        content->show();
    }
}

QWidget *VLiteWidgetContainerWindow::contentWidget() const
{
    return layout()->count() > 0 ? layout()->itemAt(0)->widget() : nullptr;
}

struct VLitePopupWidget::Private
{
    Side wantedSide = PopupBelow;
    bool mayFlip = true;
    bool arrow = false;
    bool animated = false;
    std::optional<QPoint> customAnchor;
    QPoint offset;
    QPropertyAnimation fade;

    // Where the bubble is now, and the global point that its arrow aims at.
    Side side = PopupBelow;
    QPoint target;

    int arrowSize() const { return arrow ? px(kArrowSize) : 0; }

    QRect layOut(QWidget &bubble, const QRect &anchor, Side newSide)
    {
        side = newSide;
        target = customAnchor.value_or(edgeCentre(anchor, side));
        bubble.layout()->setContentsMargins(arrowStrip(side, arrowSize()));
        const QRect rect({},
                         bubble.sizeHint().boundedTo(bubble.maximumSize()).expandedTo(bubble.minimumSize()));
        return rect.translated(target + offset - edgeCentre(rect, opposite(side)));
    }

    QPainterPath arrowPath(const QRectF &body, const QPointF &aim, qreal radius) const
    {
        const qreal size = arrowSize();
        const qreal inset = radius + size;
        // A square on its tip, of which the body hides one half.
        QPointF centre(qBound(body.left() + inset, aim.x(), body.right() - inset),
                       side == PopupBelow ? body.top() : body.bottom());
        if (isSideways(side)) {
            centre = {side == PopupRight ? body.left() : body.right(),
                      qBound(body.top() + inset, aim.y(), body.bottom() - inset)};
        }
        QPainterPath path;
        path.addPolygon(
            QPolygonF(QVector<QPointF>{{-size, 0}, {0, -size}, {size, 0}, {0, size}}).translated(centre));
        path.closeSubpath();
        return path;
    }
};

VLitePopupWidget::VLitePopupWidget(QWidget *parent, Qt::WindowFlags flags)
    : VLiteWidgetContainerWindow(parent, flags)
    , d(new Private)
{
    d->fade.setTargetObject(this);
    d->fade.setPropertyName("windowOpacity");
    d->fade.setStartValue(0.0);
    d->fade.setEndValue(1.0);
}

VLitePopupWidget::~VLitePopupWidget() = default;

void VLitePopupWidget::setArrowVisible(bool visible)
{
    d->arrow = visible;
}

void VLitePopupWidget::setPopupAnimationEnabled(bool on)
{
    d->animated = on;
}

void VLitePopupWidget::setPopupAnimationDuration(int ms)
{
    d->fade.setDuration(ms);
}

void VLitePopupWidget::setPopupDirection(PopupDir direction, bool mayFlip)
{
    d->wantedSide = direction;
    d->mayFlip = mayFlip;
}

VLitePopupWidget::PopupDir VLitePopupWidget::popupDirection() const
{
    return d->wantedSide;
}

void VLitePopupWidget::setCustomAnchorPos(const QPoint &position)
{
    d->customAnchor = position;
}

void VLitePopupWidget::setAnchorOffset(const QPoint &offset)
{
    d->offset = offset;
}

void VLitePopupWidget::popup(QWidget *anchor)
{
    if (!anchor)
        return;
    const QRect anchorRect(anchor->mapToGlobal({0, 0}), anchor->size());
    const QRect screen = anchor->screen()->availableGeometry();
    const bool mirrored = isSideways(d->wantedSide) && QGuiApplication::isRightToLeft();
    const Side side = mirrored ? opposite(d->wantedSide) : d->wantedSide;

    // A text that changed since the last time has not reached the content's size hint yet.
    if (contentWidget() && contentWidget()->layout())
        contentWidget()->layout()->activate();
    QRect place = d->layOut(*this, anchorRect, side);
    if (d->mayFlip && leavesScreen(place, screen, side)) {
        // Flipped around a point on the anchor's edge, the bubble would cover what it speaks of.
        if (d->customAnchor && isSideways(side))
            d->customAnchor->setX(edgeCentre(anchorRect, opposite(side)).x());
        place = d->layOut(*this, anchorRect, opposite(side));
    }
    place.moveTo(qBound(screen.left(), place.left(), screen.right() + 1 - place.width()),
                 qBound(screen.top(), place.top(), screen.bottom() + 1 - place.height()));
    d->customAnchor.reset();

    layout()->activate();
    setGeometry(place);
    if (d->animated && !isVisible())
        d->fade.start();
    show();
    update();
}

void VLitePopupWidget::hidePopup()
{
    hide();
}

void VLitePopupWidget::paintEvent(QPaintEvent *)
{
    const look::ThemedLook themed{themeClass(), "VLitePopupWidget"};
    const int radius = themed.length("radius");
    const QRectF body = QRectF(rect() - arrowStrip(d->side, d->arrowSize())).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, radius, radius);
    if (d->arrow)
        outline |= d->arrowPath(body, mapFromGlobal(d->target), radius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(themed.color("border"));
    painter.setBrush(themed.color("background"));
    painter.drawPath(outline);
}
