/*
 * Compares font names by the locale's collation, optionally moving names that start with a CJK
 * ideograph ahead of all others.
 */
#include "menulist/shell/list/fontorder.h"

#include "foundation/host/vrt/vrt.h"

namespace {

bool fontNameLess(const PlumeFont &a, const PlumeFont &b, bool chineseFirst)
{
    // Decides mixed pairs only; two names of the same kind fall through to the locale's order, as
    // do all pairs without the flag.
    if (chineseFirst && isCjkLeadingName(a.name) != isCjkLeadingName(b.name))
        return isCjkLeadingName(a.name);
    return QString::localeAwareCompare(a.name, b.name) < 0;
}

} // namespace

bool isCjkLeadingName(const QString &name)
{
    return !name.isEmpty() && name.front() >= kFirstCjkLeading && name.front() <= kLastCjkLeading;
}

void sortByFontName(FontSequence &fonts)
{
    fonts.sort(fontNameOrder(chineseNamesFirst()));
}

bool chineseNamesFirst()
{
    return vrt::i18n::language() == "zh_CN";
}

FontSequence::Less fontNameOrder(bool chineseFirst)
{
    return
        [chineseFirst](const PlumeFont &a, const PlumeFont &b) { return fontNameLess(a, b, chineseFirst); };
}
