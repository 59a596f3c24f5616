#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class VGalleryView;
class VOlfSubsetFontDrawer;
struct PlumeFont;

// A run of a font's name in one colour.
struct FontNamePiece
{
    QString text;
    QColor color;
};

// Draws the pieces side by side in the font's own face, from the leading edge of the rectangle, and cuts off
// what does not fit. The size is in design pixels. Never waits for a download. Draws nothing without a
// drawer.
void paintFontName(QPainter *painter, VOlfSubsetFontDrawer *drawer, const QRect &rect, const PlumeFont &font,
                   QList<FontNamePiece> pieces, int pixelSize, Qt::LayoutDirection direction);

// Gets the names of the installed fonts' rows in the rectangle of the view (widget coordinates) ready ahead
// of its paint, side by side rather than one face after another: each such row is drawn once on a scratch
// picture while the drawer gathers the names that it lacks.
void gatherShownNames(const VGalleryView *view, const QRect &exposed, VOlfSubsetFontDrawer *drawer);
