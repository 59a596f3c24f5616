/*
 * Measures and draws single lines of text straight from a font's face, for a narrow range of plain
 * fonts and texts. Measuring and drawing both check the font and text first, then take the face
 * from faceOf() and pass it to the one shared drawer, whose measurements are in 64ths of a pixel.
 * They differ when the face cannot serve: horizontalAdvance() asks QFontMetrics itself, while
 * drawLine() returns false and leaves the drawing to its caller.
 */
#include "foundation/platform/plainfacetext.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PlainFaceText {

FaceTextDrawer &drawer()
{
    static FaceTextDrawer drawer;
    return drawer;
}

bool isPlainFont(const QFont &font)
{
    // A painter's copy of a font lists its family again; a list of that family alone changes nothing.
    const QStringList families = font.families();
    // An empty family list passes too, since all_of() holds for no elements.
    const bool oneFamily = std::all_of(families.cbegin(), families.cend(),
                                       [&font](const QString &family) { return family == font.family(); });
    // A font sized in points reports a pixel size of -1, so it is refused here.
    return font.pixelSize() > 0 && font.styleName().isEmpty() && oneFamily
           && font.style() == QFont::StyleNormal
           && (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched)
           && (font.weight() == QFont::Normal || font.weight() == QFont::Bold) && !font.underline()
           && !font.strikeOut() && !font.overline() && font.letterSpacing() == 0 && font.wordSpacing() == 0
           && font.capitalization() == QFont::MixedCase && font.kerning()
           && font.hintingPreference() == QFont::PreferDefaultHinting
           && font.styleStrategy() == QFont::PreferDefault;
}

bool isPlainText(const QString &text)
{
    // Tabs and no-break spaces are refused as spaces other than ' ', and joiners and direction
    // marks as format characters. European digits pass; Arabic-Indic ones do not.
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return (c.isSpace() && c != ' ') || c == QChar::SoftHyphen || c.category() == QChar::Other_Format
               || direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
    });
}

bool keepsItsOrder(const QString &text, Qt::LayoutDirection direction)
{
    if (!isPlainText(text) || text.startsWith(' ') || text.endsWith(' ') || text.contains("  "))
        return false;
    // A painter whose direction is left to the text lays plain text out left to right.
    return direction != Qt::RightToLeft || std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               // Digits are not DirL, so "Arial 12" passes in a left-to-right line but is refused
               // in a right-to-left one.
               return c == ' ' || c.direction() == QChar::DirL;
           });
}

FontFace faceOf(const QFont &font)
{
    static QHash<QString, FontFace> faces;
    const bool bold = font.weight() == QFont::Bold;
    const QString key = QString("%1/%2/%3").arg(font.family()).arg(font.pixelSize()).arg(bold);
    const auto found = faces.constFind(key);
    if (found != faces.cend())
        return *found;
    // A null face is stored like any other, so a failed lookup is not repeated for the same
    // family, size and weight.
    FontFace face = InstalledFaces::interfaceFace(font.family(), font.pixelSize(), bold);
    if (bold && drawer().isSynthesizedBold(face, font.pixelSize()))
        face = {};
    return *faces.insert(key, face);
}

int horizontalAdvance(const QFont &font, const QString &text)
{
    if (isPlainFont(font) && isPlainText(text)) {
        if (const auto measured = drawer().measure(faceOf(font), text, font.pixelSize())) {
            constexpr qint64 kOnePixel = 64;
            const qint64 advance =
                std::accumulate(measured->advances.cbegin(), measured->advances.cend(), qint64(0));
            // Rounds to the nearest pixel, halves upwards: an advance of 479 gives 511 / 64 = 7,
            // and 480 gives 512 / 64 = 8.
            return int((advance + kOnePixel / 2) / kOnePixel);
        }
    }
    return QFontMetrics(font).horizontalAdvance(text);
}

bool drawLine(QPainter &painter, const QFont &font, const QString &text, const QColor &color,
              const QRect &rect, int flags, Picture *picture)
{
    constexpr qint64 kOnePixel = 64;
    const QTransform transform = painter.transform();
    // On a screen of more pixels, a line that starts between them has glyphs that Qt places otherwise; a
    // painter that scales or turns, or moves by part of a pixel, draws its glyphs otherwise too.
    if (painter.device()->devicePixelRatioF() != 1 || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy())
        || !isPlainFont(font) || !keepsItsOrder(text, painter.layoutDirection()))
        return false;
    QColor blended = color;
    // Qt's glyphs take the painter's opacity in their colour, blended once; so does the picture.
    blended.setAlphaF(color.alphaF() * painter.opacity());
    // The painter's translation is left out of the key because the picture is placed in the
    // painter's own coordinates, so a line that merely moves by whole pixels keeps its picture.
    const QString key = QString("%1\n%2\n%3\n%4,%5 %6x%7\n%8")
                            .arg(text, font.key())
                            .arg(blended.rgba())
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(flags);
    // The new key is stored before anything is measured. If measuring fails, the next call finds
    // the key and a null image, and returns false without trying again.
    if (picture->key != key) {
        *picture = {key, {}, {}, false};
        const FontFace face = faceOf(font);
        const auto measured = drawer().measure(face, text, font.pixelSize());
        if (!measured)
            return false;
        const qint64 advance =
            std::accumulate(measured->advances.cbegin(), measured->advances.cend(), qint64(0));
        // Steps back from the second half of a surrogate pair to the first, where the character's
        // overhang is read: "A" and one emoji make three units, so last goes from 2 to 1.
        int last = text.size() - 1;
        while (last > 0 && text.at(last).isLowSurrogate())
            --last;
        // The overhang counts only towards the decision to clip. Alignment below uses the advance
        // alone.
        const qint64 naturalWidth = advance + measured->overhangs[last];
        const qreal lineHeight = qreal(measured->ascent + measured->descent) / kOnePixel;
        const qreal room = rect.width() - qreal(advance) / kOnePixel;
        // With 100 pixels of width and an advance of 80, the text starts at 20 when right-aligned
        // and at 10 when centred. Text wider than the rectangle gives negative room, so it starts
        // left of the edge.
        const qreal xOffset = flags & Qt::AlignRight ? room : flags & Qt::AlignHCenter ? room / 2 : 0;
        // The picture reaches a line's height past the rectangle on each side, for ink beyond it.
        const int margin = int(std::ceil(lineHeight));
        picture->topLeft = rect.topLeft() - QPoint(margin, margin);
        // The origin is on the baseline and counts from the picture's corner. With a height of 20,
        // an ascent of 12 and a descent of 4, the margin is 16 and y is 16 + 2 + 12 = 30.
        const QPointF origin(margin + xOffset,
                             margin + (rect.height() - lineHeight) / 2 + qreal(measured->ascent) / kOnePixel);
        picture->image = drawer().drawLines(face, {{text, origin}}, blended, font.pixelSize(),
                                            rect.size() + QSize(2 * margin, 2 * margin), 1);
        picture->clipped = !(flags & Qt::TextDontClip)
                           && (naturalWidth > qint64(rect.width()) * kOnePixel || lineHeight > rect.height());
    }
    if (picture->image.isNull())
        return false;
    painter.save();
    // The opacity is already in the picture's colour; leaving it on the painter would apply it
    // twice, turning 0.5 into 0.25.
    painter.setOpacity(1);
    // Intersecting keeps whatever clip the caller had set, and restore() brings it back.
    if (picture->clipped)
        painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(picture->topLeft, picture->image);
    painter.restore();
    return true;
}

} // namespace PlainFaceText
