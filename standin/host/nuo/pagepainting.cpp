#include "foundation/host/nuo/pagepainting.h"

#include "foundation/host/vrt/vrt.h"

long ClearRenderFontCache(int)
{
    // The stand-in keeps no rendered glyphs of its own: a view shapes its text again when the font changes.
    return 0;
}

namespace vpt {

void PainterExt::setupPageCoordinate(Unit unit, double factor, bool keepTransform)
{
    constexpr double kPointsPerInch = 72;
    if (!keepTransform)
        resetTransform();
    scale(factor, factor);
    if (unit == Point)
        scale(vrt::logicalDpiX() / kPointsPerInch, vrt::logicalDpiY() / kPointsPerInch);
}

void PainterExt::fill(const QColor &color)
{
    save();
    resetTransform();
    fillRect(0, 0, device()->width(), device()->height(), color);
    restore();
}

ImagePainter::ImagePainter(int width, int height, int devicePixelRatio, QImage::Format format)
    : m_image(QSize(width, height) * devicePixelRatio, format)
{
    if (m_image.isNull())
        return;
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
}

} // namespace vpt
