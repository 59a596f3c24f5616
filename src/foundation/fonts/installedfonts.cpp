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

// The folded names, sorted, side by side in one text: ten thousand names cost a third of what as many strings
// would. The names that begin with a text then follow directly on that text.
class FoldedNames
{
public:
    explicit FoldedNames(const std::vector<QString> &sorted)
    {
        int length = 0;
        for (const QString &name : sorted)
            length += name.size();
        m_text.reserve(length);
        m_starts.reserve(sorted.size() + 1);
        for (const QString &name : sorted) {
            m_starts.push_back(m_text.size());
            m_text += name;
        }
        m_starts.push_back(m_text.size());
    }

    bool hasNameBeginningWith(QStringView prefix) const
    {
        int first = 0;
        int count = nameCount();
        while (count > 0) {
            const int half = count / 2;
            if (nameAt(first + half) < prefix) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return first < nameCount() && nameAt(first).startsWith(prefix);
    }

private:
    int nameCount() const { return int(m_starts.size()) - 1; }
    QStringView nameAt(int index) const
    {
        return QStringView(m_text).mid(m_starts[index], m_starts[index + 1] - m_starts[index]);
    }

    QString m_text;
    std::vector<int> m_starts;
};

// In one pass over the registered names, folded and sorted. A name registered twice is there twice, which
// changes no answer.
FoldedNames foldSystemFontNames()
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
    return FoldedNames(folded);
}

const FoldedNames &foldedSystemFontNames()
{
    static const FoldedNames names = foldSystemFontNames();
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
    return foldedSystemFontNames().hasNameBeginningWith(name.toCaseFolded());
}
