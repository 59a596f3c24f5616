#include "foundation/fonts/installedfonts.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/vrt/vsettings.h"

#include <algorithm>
#include <vector>

namespace {

// A registered name may end in its type, as in "Arial (TrueType)".
QString withoutTypeSuffix(const QString &registeredName)
{
    const int suffix = registeredName.lastIndexOf(QLatin1String(" ("));
    return suffix < 0 ? registeredName : registeredName.left(suffix);
}

std::vector<QString> foldedAndSorted(const QSet<QString> &names)
{
    std::vector<QString> folded;
    folded.reserve(names.size());
    for (const QString &name : names)
        folded.push_back(name.toCaseFolded());
    std::sort(folded.begin(), folded.end());
    return folded;
}

} // namespace

QSet<QString> scanInstalledFonts()
{
    vrt::VCommonSettings settings;
    settings.beginGroup(QStringLiteral("UiFilter"));
    settings.setValue(QStringLiteral("EnableOrbFontMiss"), true);

    QSet<QString> names;
    for (const QString &registered : VFT_GetSystemFontNames())
        names.insert(withoutTypeSuffix(registered));
    names.remove(QString());
    return names;
}

bool isSystemFontInstalled(const QString &name)
{
    static const std::vector<QString> names = foldedAndSorted(scanInstalledFonts());
    // In sorted order, the names that begin with a text follow directly on that text.
    const QString prefix = name.toCaseFolded();
    const auto next = std::lower_bound(names.begin(), names.end(), prefix);
    return next != names.end() && next->startsWith(prefix);
}
