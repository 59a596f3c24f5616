#include "missingfonts/panes/vxmissfontshadowborder.h"

#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QPainter>
#include <QPainterPath>

// Exported by Qt Widgets, but in none of its public headers.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter *painter, QImage &image, qreal radius, bool quality,
                                   bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace {

constexpr int kInitialShadowWidth = 10;
constexpr int kRadius = 12;
constexpr int kShadowWidth = 48;
constexpr int kArcSide = 20;
// From each edge of the widget to the top left corner of the nearest arcs' squares.
constexpr QMargins kArcInsets(62, 50, 81, 93);
constexpr int kQuarterTurn = 90 * 16;

QPainterPath roundedPath(const QRect &rect, int radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage shapeImage(const QSize &size, const QPainterPath &shape, const QColor &color)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(shape, color);
    return image;
}

QImage tintedBlur(QImage source, int radius, const QColor &tint)
{
    QImage image = transparentImage(source.size());
    QPainter painter(&image);
    qt_blurImage(&painter, source, radius, true, false);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

} // namespace

VxMissFontShadowBorder::VxMissFontShadowBorder(QWidget *host)
    : VLiteShadowBorder(host, host, false, kInitialShadowWidth)
    , m_offset(0, scaled(kRadius))
    , m_borderColor(themePaletteColor("vd-color-line-regular"))
    , m_shadowColor(13, 13, 13)
{
    setFundamentalStyle(LargeShadow);
    setFundamentalShadowOffset(m_offset);
    setRadius(scaled(kRadius));
    setCornerShrinkedHost(false);
    setHostShrinkMargins({1, 1, 1, 1});
    setActiveBorderColor(m_borderColor);
    setFundamentalShadowColor(m_shadowColor);
}

void VxMissFontShadowBorder::paintEvent(QPaintEvent *)
{
    if (!isVisible() || (hostWidget() && qFuzzyCompare(hostWidget()->windowOpacity() + 1, 1.0)))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter);
    drawCornerArcs(painter);
}

void VxMissFontShadowBorder::drawShadow(QPainter &painter)
{
    const int margin = scaled(kShadowWidth) + qMax(m_offset.x(), m_offset.y());
    const int halfLine = scaled(0.5);
    const QRect host = rect() - (QMargins() + margin);
    const QRect outline = host.adjusted(0, 0, 1, 1) + (QMargins() + halfLine);
    drawBlurredShadow(painter, roundedPath(host.adjusted(-1, -1, 2, 2), radius() + halfLine),
                      roundedPath(outline, radius() + halfLine), margin);
}

void VxMissFontShadowBorder::drawBlurredShadow(QPainter &painter, const QPainterPath &shape,
                                               const QPainterPath &outline, int blurRadius)
{
    const QImage sharp = shapeImage(size(), shape, m_borderColor);
    if (m_blurred.size() != size())
        m_blurred = tintedBlur(sharp, blurRadius, m_shadowColor);
    painter.drawImage(rect(), m_blurred, rect().translated(-m_offset));
    painter.save();
    painter.setClipPath(outline);
    painter.drawImage(0, 0, sharp);
    painter.restore();
}

void VxMissFontShadowBorder::drawCornerArcs(QPainter &painter) const
{
    const QMargins insets = VLiteStyle::dpiScaledMargins(kArcInsets);
    const int right = width() - insets.right();
    const int bottom = height() - insets.bottom();
    // Counter-clockwise from three o'clock, as Qt counts angles.
    const QPoint corners[] = {
        {right, insets.top()}, {insets.left(), insets.top()}, {insets.left(), bottom}, {right, bottom}};

    painter.setPen(QPen(themePaletteColor("vd-color-background-middle"), 2.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::RoundJoin));
    // The insets are those of a shadow that has been moved by its offset.
    painter.translate(m_offset);
    int angle = 0;
    for (const QPoint &corner : corners) {
        painter.drawArc(QRect(corner, VLiteStyle::dpiScaledSize(kArcSide, kArcSide)), angle, kQuarterTurn);
        angle += kQuarterTurn;
    }
}
