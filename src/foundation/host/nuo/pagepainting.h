#pragma once

#include <QImage>
#include <QPainter>

// Drops what the host has rendered with the font of that font-table entry.
long ClearRenderFontCache(int tableIndex);

namespace vpt {

// A painter that can count in the units of a page.
class PainterExt : public QPainter
{
public:
    enum Unit { Pixel = 0, Point = 1 };
    // Glyphs keep their true advances in place of those that suit the screen.
    static constexpr RenderHint kExactGlyphPositions = RenderHint(0x20);

    // One step of the painter becomes `factor` units.
    void setupPageCoordinate(Unit unit, double factor, bool keepTransform);
    // Fills the whole device.
    void fill(const QColor &color);
};

// An image and the painter on it. The painter is not active when the image could not be made.
class ImagePainter
{
public:
    // The size is in logical pixels.
    ImagePainter(int width, int height, int devicePixelRatio, QImage::Format format);

    PainterExt *painter() { return &m_painter; }
    QImage image() const { return m_image.copy(); }

private:
    QImage m_image;
    PainterExt m_painter;
};

} // namespace vpt
