/*
 * Paints a faint shade at the left or right edge of the viewport while the horizontal bar has
 * range left on that side. paintEvent works out the sides from the bar's value, and
 * scrollContentsBy asks for a repaint of the whole viewport so that the shades keep up with the
 * scrolling.
 */
#include "menulist/kit/widgets/volfscrollarea.h"

#include "foundation/widgethelpers.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kFadeWidth = 6;
constexpr int kFadeHeight = 20;
constexpr int kFadeAlpha = 16;
constexpr qreal kFadeOpacity = 0.8;

// A shade that is darkest and tallest at the edge.
void drawFade(QPainter &painter, qreal edgeX, qreal innerX)
{
    const qreal height = scaled(kFadeHeight);
    // A trapezoid: with a scaled height of 20 its outer side runs from 0 to 20 and its inner side
    // from 6 to 14.
    const QPointF corners[] = {{edgeX, 0}, {innerX, 0.3 * height}, {innerX, 0.7 * height}, {edgeX, height}};
    QLinearGradient gradient(edgeX, 0, innerX, 0);
    gradient.setColorAt(0, QColor(0, 0, 0, kFadeAlpha));
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawPolygon(corners, std::size(corners));
}

} // namespace

VOlfScrollArea::VOlfScrollArea(QWidget *parent) : QScrollArea(parent) {}

void VOlfScrollArea::paintEvent(QPaintEvent *event)
{
    QScrollArea::paintEvent(event);
    if (!m_edgeFadeEnabled)
        return;
    const QScrollBar *bar = horizontalScrollBar();
    bool moreOnLeft = bar->value() > bar->minimum();
    bool moreOnRight = bar->value() < bar->maximum();
    // In a right-to-left layout the bar's minimum lies at the right edge.
    if (isRightToLeft())
        std::swap(moreOnLeft, moreOnRight);

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(kFadeOpacity);
    painter.setPen(Qt::NoPen);
    if (moreOnLeft)
        drawFade(painter, 0, scaled(kFadeWidth));
    if (moreOnRight)
        drawFade(painter, viewport()->width(), viewport()->width() - scaled(kFadeWidth));
}

void VOlfScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    if (m_edgeFadeEnabled)
        viewport()->update();
}
