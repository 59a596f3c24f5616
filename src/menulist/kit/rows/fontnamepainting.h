#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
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
