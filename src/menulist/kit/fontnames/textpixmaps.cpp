/*
 * Draws one line of text into a pixmap, by way of a QFont or a QRawFont, and tells whether a face
 * can show that text. The draw functions check no glyphs themselves, so the symbol tests and
 * hasAllGlyphs() are there to be asked beforehand. Both draw on a transparentPixmap(), whose pixel
 * ratio lets the painter work in widget pixels.
 */
#include "menulist/kit/fontnames/textpixmaps.h"

#include "foundation/host/vshell/vdrawhelper.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

template <typename Predicate>
bool allCharacters(const QString &text, Predicate predicate)
{
    // Code points, not UTF-16 units, so a character outside the basic plane is asked about once
    // and not as two surrogates. Empty text passes whatever the predicate.
    const QVector<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(), predicate);
}

} // namespace

bool isSymbolFamily(const QString &family, const std::function<QByteArray()> &os2Table)
{
    return mayBeSymbolFamily(family) && isSymbolTable(os2Table());
}

bool mayBeSymbolFamily(const QString &family)
{
    return QFontDatabase().writingSystems(family).contains(QFontDatabase::Symbol);
}

// Fontconfig files every face here that lacks a few accented letters, as display faces often do. A real
// symbol font says so itself, in the top bit of its code page range.
bool isSymbolTable(const QByteArray &os2Table)
{
    constexpr int kCodePageRangeOffset = 78;
    // A table of 1 to 78 bytes lacks the byte and counts as no symbol font; an empty one leaves
    // the font database's suspicion standing.
    return os2Table.size() > kCodePageRangeOffset ? os2Table.at(kCodePageRangeOffset) & 0x80
                                                  : os2Table.isEmpty();
}

QPixmap transparentPixmap(int width, int height)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    // At a ratio of 1.5, 100 by 20 widget pixels become 150 by 30 device pixels.
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QFont uiFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

QFont readableFont(const QString &family, int pixelSize)
{
    QFont font = uiFont(pixelSize);
    font.setFamily(family);
    const bool isSymbol =
        isSymbolFamily(family, [&font] { return QRawFont::fromFont(font).fontTable("OS/2"); });
    return isSymbol ? uiFont(pixelSize) : font;
}

QFont withoutFallbacks(QFont font)
{
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

bool hasAllGlyphs(const QFont &font, const QString &text)
{
    // Left to itself Qt would look for a missing glyph in every installed font, which takes seconds.
    const QFontMetrics metrics(withoutFallbacks(font));
    return allCharacters(text, [&metrics](uint character) { return metrics.inFontUcs4(character); });
}

bool hasAllGlyphs(const QRawFont &font, const QString &text)
{
    // Validity is tested first because empty text would pass the glyph test with any font.
    return font.isValid()
           && allCharacters(text, [&font](uint character) { return font.supportsCharacter(character); });
}

QPixmap drawWithFont(const QFont &font, const QString &text, const QColor &color, int height)
{
    const QRect rect(0, 0, QFontMetrics(font).horizontalAdvance(text), height);
    if (rect.isEmpty())
        return {};
    QPixmap pixmap = transparentPixmap(rect.width(), height);
    QPainter painter(&pixmap);
    painter.setFont(font);
    VDrawHelper::drawColorText(&painter, text, color, rect, Qt::AlignVCenter);
    // A pixmap that is still being painted on is copied whole.
    painter.end();
    return pixmap;
}

QPixmap drawWithRawFont(const QRawFont &font, const QString &text, const QColor &color, int height)
{
    QTextLayout layout(text);
    layout.setCacheEnabled(true);
    layout.setRawFont(font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    const QRectF bounds = layout.boundingRect();
    QPixmap pixmap = transparentPixmap(int(bounds.width()), height);
    if (pixmap.isNull())
        return {};
    QPainter painter(&pixmap);
    painter.setPen(color);
    // A height of 30 and text 20 high give a top of 5; taller text gets a negative top and is cut
    // above and below.
    layout.draw(&painter, QPoint(0, int((height - bounds.height()) / 2)));
    painter.end();
    return pixmap;
}
