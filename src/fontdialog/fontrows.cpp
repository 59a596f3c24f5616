/*
 * Turns the host's font table, its recent names and the recommended fonts into rows for the lists.
 * Installed and recent names both pass through fontDataFromName, which decides whether a name is a
 * cloud font, while recommended fonts are converted directly and flagged as such. That flag is
 * what isRecommendedRow later reads back from a list. recentFontsIn compares font records, so it
 * relies on both of its lists having been built the same way.
 */
#include "fontdialog/fontrows.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"

#include <algorithm>
#include <optional>

namespace {

using Family = VFontFamilyInfo;

// Simplified Chinese is in both masks, so such a family is listed for the Latin boxes as well as
// the East Asian ones.
constexpr quint32 kLatinPages = Family::kLatin1 | Family::kSymbol | Family::kSimplifiedChinese;
constexpr quint32 kEastAsianPages = Family::kJapanese | Family::kSimplifiedChinese | Family::kKorean
                                    | Family::kTraditionalChinese | Family::kKoreanJohab;

// Gives no value for a family that is not to be listed: one without a record, excluded by the
// host, failing to enumerate, or with a name that is filtered out.
std::optional<Family> listedFamily(IVFontLibrary &library, int index)
{
    Family *record = library.family(index);
    if (!record)
        return std::nullopt;
    // A symbol family may declare no code page at all. The bit is set in the library's own record,
    // not in a copy, and before the family is enumerated below.
    if (!record->codePages[0] && !record->codePages[1] && record->charSet == Family::kSymbolCharSet)
        record->codePages[0] |= Family::kSymbol;

    Family family;
    if (record->exclusion != 0 || _nuo_VFT_EnumFontFamInfo(index, &family) < 0)
        return std::nullopt;
    // A name that begins with "@" is the vertical variant of another family.
    if (family.faceName == "Default" || family.faceName.startsWith('@'))
        return std::nullopt;
    return family;
}

} // namespace

FontData fontDataFromName(const QString &name)
{
    FontData row;
    row.text = name;
    row.isInstalled = true;
    const VOlFontController *controller = VOlFontController::instance();
    // A font installed in the system counts as a plain one even if the catalogue knows its name,
    // so the controller is asked only about the others. An id of 0 or less means that no cloud
    // font was found.
    if (controller && !isSystemFontInstalled(name)) {
        row.fontData = controller->getFontDataByName(name);
        row.isCloud = row.fontData.m_fontID > 0;
    }
    // The record of an unknown font has no name, and a row is drawn and recognised by it.
    if (!row.isCloud)
        row.fontData.m_fontName = name;
    return row;
}

void collectInstalledFonts(QList<FontData> &latin, QList<FontData> &eastAsian, QList<FontData> &all)
{
    IVFontLibrary *library = VFT_CreateLibrary();
    // Without a library the count is 0, so the loop that dereferences the pointer does not run.
    const int count = library ? _nuo_VFT_GetFamilyCount() : 0;
    for (int index = 0; index < count; ++index) {
        const std::optional<Family> family = listedFamily(*library, index);
        if (!family)
            continue;
        const quint32 pages = family->codePages[0];
        // A family without code pages counts as Latin, so it still appears somewhere. One with
        // only the Korean bit goes to `eastAsian` and `all`; one with only the Simplified Chinese
        // bit goes to all three lists, but once to each; one whose bits are in neither mask is
        // left out.
        const bool isLatin = pages == 0 || (pages & kLatinPages);
        const bool isEastAsian = pages & kEastAsianPages;
        const FontData row = fontDataFromName(family->faceName);
        if (isLatin)
            latin << row;
        if (isEastAsian)
            eastAsian << row;
        if (isLatin || isEastAsian)
            all << row;
    }
}

QList<FontData> collectRecentCloudFonts()
{
    QList<FontData> rows;
    for (const QString &name : VxRecentFontManager::instance()->recentFontNames()) {
        if (isHostOnlineFont(name))
            rows << fontDataFromName(name);
    }
    return rows;
}

// Keeps the order of `recent`. The comparison is between font records, not the displayed texts.
QList<FontData> recentFontsIn(const QList<FontData> &recent, const QList<FontData> &installed)
{
    QList<FontData> rows;
    for (const FontData &row : recent) {
        const auto isSame = [&row](const FontData &other) { return other.fontData == row.fontData; };
        if (std::any_of(installed.begin(), installed.end(), isSame))
            rows << row;
    }
    return rows;
}

// Each row holds its own copy of the font's data, so it does not depend on the shared object
// afterwards. The pointers must not be null.
QList<FontData> toFontDataList(const SharedRecommendFonts &fonts)
{
    QList<FontData> rows;
    for (const auto &font : fonts) {
        FontData row;
        row.text = font->m_fontName;
        row.isCloud = true;
        row.fontData = *font;
        row.isRecommended = true;
        rows << row;
    }
    return rows;
}

bool isRecommendedRow(const QModelIndex &index)
{
    const FontListItemData row = itemDataAt(index);
    return row.isCloudFont() && row.font.isRecommended;
}
