/*
 * Finds an installed font that can write a given text and hands out a shared face for it.
 * Fontconfig ranks the fonts, the first one with the needed characters gives a file path, and the
 * face read from that file is kept by path for the life of the process. One mutex covers both the
 * search and the cache.
 */
#include "fontservice/interfaceface.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>

namespace fontservice {
namespace {

// As the workbench sets it for all languages but Chinese, whose interface font fontconfig then finds.
constexpr auto kInterfaceFamily = "Liberation Sans";

bool hasAll(FcPattern *font, const QVector<uint> &characters)
{
    FcCharSet *charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch)
        return false;
    return std::all_of(characters.begin(), characters.end(),
                       [charset](uint character) { return FcCharSetHasChar(charset, character); });
}

// In fontconfig's order of preference for the interface family.
QString fileWithAll(const QVector<uint> &characters)
{
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(kInterfaceFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The list is left untrimmed: trimming drops fonts whose characters earlier ones provide
    // between them, and one of those may be the first to have them all.
    FcFontSet *fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    QString found;
    for (int i = 0; fonts && i < fonts->nfont && found.isEmpty(); ++i) {
        FcChar8 *file = nullptr;
        // The string belongs to the pattern, so it is copied into the result before the set is
        // destroyed.
        if (hasAll(fonts->fonts[i], characters)
            && FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            found = QFile::decodeName(reinterpret_cast<const char *>(file));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

std::shared_ptr<const FontFace> interfaceFaceFor(const QString &text)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const FontFace>> faces;
    QVector<uint> characters = text.toUcs4();
    // Blanks are left out of the search only.
    characters.erase(std::remove_if(characters.begin(), characters.end(),
                                    [](uint character) { return QChar::isSpace(character); }),
                     characters.end());

    const QMutexLocker lock(&mutex);
    const QString path = fileWithAll(characters);
    if (path.isEmpty())
        return nullptr;
    if (!faces.contains(path)) {
        QFile file(path);
        faces.insert(path, std::make_shared<const FontFace>(file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                           : QByteArray()));
    }
    const std::shared_ptr<const FontFace> face = faces.value(path);
    // The search went by fontconfig's data; this asks the face actually loaded, with the blanks
    // included. A file that could not be read gives an empty face, which covers no character.
    return face->covers(text) ? face : nullptr;
}

} // namespace fontservice
