#include "menulist/shell/list/fontorder.h"

#include "foundation/host/vrt/vrt.h"

#include <algorithm>
#include <vector>

namespace {

bool fontNameLess(const PlumeFont &a, const PlumeFont &b, bool chineseFirst)
{
    if (chineseFirst && isCjkLeadingName(a.name) != isCjkLeadingName(b.name))
        return isCjkLeadingName(a.name);
    return QString::localeAwareCompare(a.name, b.name) < 0;
}

} // namespace

bool isCjkLeadingName(const QString &name)
{
    return !name.isEmpty() && name.front() >= QChar(0x4E00) && name.front() <= QChar(0x9FA5);
}

void sortByFontName(QList<PlumeFont> &fonts)
{
    const bool chineseFirst = vrt::i18n::language() == "zh_CN";
    // A record is a dozen fields, too many to move about ten thousand times.
    std::vector<const PlumeFont *> order;
    order.reserve(fonts.size());
    for (const PlumeFont &font : qAsConst(fonts))
        order.push_back(&font);
    const auto less = [chineseFirst](const PlumeFont *a, const PlumeFont *b) {
        return fontNameLess(*a, *b, chineseFirst);
    };
    if (std::is_sorted(order.begin(), order.end(), less))
        return;
    std::stable_sort(order.begin(), order.end(), less);

    QList<PlumeFont> sorted;
    sorted.reserve(fonts.size());
    for (const PlumeFont *font : order)
        sorted.append(*font);
    fonts = sorted;
}
