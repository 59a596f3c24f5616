#pragma once

#include "foundation/platform/facetextdrawer.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

// What a widget of the interface needs to measure and draw its own text from the face of its font's file
// rather than through Qt's font engines, each of which searches all installed fonts once. GUI thread only.
namespace PlainFaceText {

// The one drawer that the interface's widgets share.
FaceTextDrawer &drawer();

// A font that Qt draws as its face alone: a pixel size, no style, stretch, spacing, decoration or strategy of
// its own, and a plain or a bold weight.
bool isPlainFont(const QFont &font);

// Text that Qt lays out as words and plain spaces alone, none of it written right to left.
bool isPlainText(const QString &text);

// Text whose characters Qt shows in the order they are written, on a line of either direction: in a
// right-to-left line only letters written left to right and the single spaces between them. A line that
// takes its direction from its text is left to right here.
bool keepsItsOrder(const QString &text, Qt::LayoutDirection direction);

// The face that Qt draws for the font, looked up once a process for each family, size and weight; null when
// it cannot be had from a file or when Qt would embolden a lighter face itself.
FontFace faceOf(const QFont &font);

// The text's width on one line, in pixels, as QFontMetrics::horizontalAdvance() gives it: from the face where
// the font and the text are plain, else from Qt.
int horizontalAdvance(const QFont &font, const QString &text);

// A line drawn from its face, kept by whoever draws it until what it was drawn from changes.
struct Picture
{
    QString key;
    QImage image;
    QPoint topLeft;
    bool clipped = false;
};

// Draws one line as QPainter::drawText() places it in the rectangle with the flags (left, right or centred,
// centred vertically, and Qt::TextDontClip), and cuts it to the rectangle where Qt would, from the face of
// the font's file; the picture is kept in the one given. False where the face cannot draw it as Qt does: Qt
// draws it then.
bool drawLine(QPainter &painter, const QFont &font, const QString &text, const QColor &color,
              const QRect &rect, int flags, Picture *picture);

} // namespace PlainFaceText
