#include "foundation/platform/plainfacetext.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace PlainFaceText {

FaceTextDrawer &drawer()
{
    static FaceTextDrawer drawer;
    return drawer;
}

bool isPlainFont(const QFont &font)
{
    const QStringList families = font.families();
    return font.pixelSize() > 0 && font.styleName().isEmpty()
           && (families.isEmpty() || families == QStringList(font.family()))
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
    return direction == Qt::LeftToRight || std::all_of(text.cbegin(), text.cend(), [](QChar c) {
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
            return int((advance + kOnePixel / 2) / kOnePixel);
        }
    }
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace PlainFaceText
