#include "foundation/fonts/installedfonts.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/storewrites.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>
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

// The names that begin with a text follow directly on that text in sorted order.
bool beginsOneOf(const FoldedNames &names, QStringView prefix)
{
    int first = 0;
    int count = names.count();
    while (count > 0) {
        const int half = count / 2;
        if (names.at(first + half) < prefix) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first < names.count() && names.at(first).startsWith(prefix);
}

std::mutex &systemFontNamesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Guarded by that mutex.
FoldedFontNames &systemFontNames()
{
    static FoldedFontNames names = [] {
        enableFontMissFilter();
        return FoldedFontNames(VFT_GetSystemFontNames());
    }();
    return names;
}

} // namespace

void FoldedNames::append(const QString &name)
{
    m_text += name;
    m_ends.push_back(m_text.size());
}

QStringView FoldedNames::at(int index) const
{
    const int start = index == 0 ? 0 : m_ends[index - 1];
    return QStringView(m_text).mid(start, m_ends[index] - start);
}

FoldedFontNames::FoldedFontNames(QStringList registered) : m_registered(std::move(registered))
{
    m_folded.reserve(m_registered.size());
}

bool FoldedFontNames::loadFor(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (!loadPiece())
            return true;
    } while (clock.elapsed() < budgetMs);
    return isLoaded();
}

bool FoldedFontNames::hasNameBeginningWith(QStringView foldedPrefix)
{
    while (loadPiece()) {
    }
    return beginsOneOf(m_names, foldedPrefix);
}

// Folds and sorts a run of names, merges two sorted runs into one, or joins a run of the sorted names.
bool FoldedFontNames::loadPiece()
{
    const int registered = m_registered.size();
    if (m_nextToFold < registered) {
        // Every run but the last is whole, so that the merges below meet the runs' ends.
        const size_t runStart = m_folded.size();
        for (; m_nextToFold < registered && m_folded.size() - runStart < size_t(kRunLength); ++m_nextToFold) {
            QString cut = withoutTypeSuffix(m_registered[m_nextToFold]).toCaseFolded();
            if (cut.isEmpty())
                continue;
            m_length += cut.size();
            m_folded.push_back(std::move(cut));
        }
        std::sort(m_folded.begin() + runStart, m_folded.end());
        if (m_nextToFold == registered)
            m_registered = QStringList();
        return true;
    }
    const size_t folded = m_folded.size();
    if (m_mergedWidth < folded) {
        const size_t middle = std::min(folded, m_nextMerge + m_mergedWidth);
        const size_t end = std::min(folded, middle + m_mergedWidth);
        std::inplace_merge(m_folded.begin() + m_nextMerge, m_folded.begin() + middle, m_folded.begin() + end);
        m_nextMerge = end;
        if (m_nextMerge >= folded) {
            m_nextMerge = 0;
            m_mergedWidth *= 2;
        }
        return true;
    }
    if (m_nextToJoin < folded) {
        if (m_nextToJoin == 0)
            m_names.reserve(m_length, int(folded));
        const size_t end = std::min(folded, m_nextToJoin + kRunLength);
        for (; m_nextToJoin < end; ++m_nextToJoin)
            m_names.append(m_folded[m_nextToJoin]);
        if (m_nextToJoin == folded)
            std::vector<QString>().swap(m_folded);
        return true;
    }
    return false;
}

bool FoldedFontNames::isLoaded() const
{
    return m_registered.isEmpty() && m_folded.empty();
}

QSet<QString> scanInstalledFonts()
{
    enableFontMissFilter();
    QSet<QString> names;
    for (const QString &registered : VFT_GetSystemFontNames())
        names.insert(withoutTypeSuffix(registered));
    names.remove(QString());
    return names;
}

void readSystemFontNamesAside()
{
    // Its thread ends with the library, once the reading is done.
    static QThreadPool reader;
    static bool started = false;
    if (std::exchange(started, true))
        return;
    {
        // The host's list is taken here, on the thread that may change it.
        const std::lock_guard<std::mutex> lock(systemFontNamesMutex());
        if (systemFontNames().isLoaded())
            return;
    }
    reader.start([] {
        const std::lock_guard<std::mutex> lock(systemFontNamesMutex());
        systemFontNames().loadFor(std::numeric_limits<int>::max());
    });
}

bool isSystemFontInstalled(const QString &name)
{
    const QString prefix = name.toCaseFolded();
    const std::lock_guard<std::mutex> lock(systemFontNamesMutex());
    return systemFontNames().hasNameBeginningWith(prefix);
}
