#include "foundation/fonts/installedfonts.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/vrt/vsettings.h"

#include <set>

namespace {

// A registered name may end in its type, as in "Arial (TrueType)".
QString withoutTypeSuffix(const QString &registeredName)
{
    const int suffix = registeredName.lastIndexOf(QLatin1String(" ("));
    return suffix < 0 ? registeredName : registeredName.left(suffix);
}

std::set<QString> caseFolded(const QSet<QString> &names)
{
    std::set<QString> folded;
    for (const QString &name : names)
        folded.insert(name.toCaseFolded());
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
    static const std::set<QString> names = caseFolded(scanInstalledFonts());
    // In sorted order, the names that begin with a text follow directly on that text.
    const QString prefix = name.toCaseFolded();
    const auto next = names.lower_bound(prefix);
    return next != names.end() && next->startsWith(prefix);
}
