#include "foundation/fonts/installedfonts.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/storewrites.h"

#include <algorithm>
#include <vector>

namespace {

// A registered name may end in its type, as in "Arial (TrueType)".
QString withoutTypeSuffix(const QString &registeredName)
{
    const int suffix = registeredName.lastIndexOf(QStringView(u" ("));
    return suffix < 0 ? registeredName : registeredName.left(suffix);
}

// Reading the names of the installed fonts turns the host's filter of missing fonts on.
void enableFontMissFilter()
{
    storewrites::write([] {
        vrt::VCommonSettings settings;
        settings.beginGroup(QStringLiteral("UiFilter"));
        settings.setValue(QStringLiteral("EnableOrbFontMiss"), true);
    });
}

// In one pass over the registered names, folded and sorted: the names that begin with a text then follow
// directly on that text. A name registered twice is there twice, which changes no answer.
std::vector<QString> foldSystemFontNames()
{
    enableFontMissFilter();
    const QStringList registered = VFT_GetSystemFontNames();
    std::vector<QString> folded;
    folded.reserve(registered.size());
    for (const QString &name : registered) {
        QString cut = withoutTypeSuffix(name).toCaseFolded();
        if (!cut.isEmpty())
            folded.push_back(std::move(cut));
    }
    std::sort(folded.begin(), folded.end());
    return folded;
}

const std::vector<QString> &foldedSystemFontNames()
{
    static const std::vector<QString> names = foldSystemFontNames();
    return names;
}

} // namespace

QSet<QString> scanInstalledFonts()
{
    enableFontMissFilter();
    QSet<QString> names;
    for (const QString &registered : VFT_GetSystemFontNames())
        names.insert(withoutTypeSuffix(registered));
    names.remove(QString());
    return names;
}

void loadSystemFontNames()
{
    foldedSystemFontNames();
}

bool isSystemFontInstalled(const QString &name)
{
    const std::vector<QString> &names = foldedSystemFontNames();
    const QString prefix = name.toCaseFolded();
    const auto next = std::lower_bound(names.begin(), names.end(), prefix);
    return next != names.end() && next->startsWith(prefix);
}
