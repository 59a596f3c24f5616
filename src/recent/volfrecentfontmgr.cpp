#include "recent/volfrecentfontmgr.h"

#include "foundation/account.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "menulist/data/volfpinfontmgr.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

QString localListKey()
{
    return QStringLiteral("RecentFonts/%1").arg(vrt::appName());
}

// A negative limit keeps them all.
QList<RecentFontData> limited(const QList<RecentFontData> &entries)
{
    return entries.mid(0, std::max(menulistconfig::recentFontViewMaxItemCount(), -1));
}

} // namespace

VOlfRecentFontMgr::VOlfRecentFontMgr(QObject *parent) : QObject(parent), m_userId(getUserId())
{
    loadLocalFonts();
    loadPushFonts(m_userId);
    registerSyncReceiver();
}

VOlfRecentFontMgr::~VOlfRecentFontMgr()
{
    unregisterSyncReceiver();
    saveLocalFonts();
    savePushFonts(m_userId);
}

void VOlfRecentFontMgr::addRecentFont(const PlumeFont &font)
{
    if (isPinned(font))
        return;
    const RecentFontData entry{font, QDateTime::currentSecsSinceEpoch()};
    m_localFonts.removeAll(entry);
    m_localFonts.prepend(entry);
    m_localFonts = limited(m_localFonts);
    if (m_syncEnabled) {
        m_pushFonts.items.removeAll(entry);
        m_pushFonts.items.append(entry);
    }
    emit sigFontsChanged();
    saveLocalFontsSoon();
}

QList<PlumeFont> VOlfRecentFontMgr::mergeServerFonts() const
{
    // The times are in seconds: of two uses within one, this process's list, newest first, tells the order.
    QList<RecentFontData> entries;
    QHash<QString, int> placeOf;
    for (const RecentFontData &entry : m_localFonts + m_serverFonts) {
        const auto known = placeOf.constFind(entry.font.name);
        if (known == placeOf.cend()) {
            placeOf.insert(entry.font.name, entries.size());
            entries.append(entry);
        } else if (entry.ts > entries.at(*known).ts) {
            entries[*known] = entry;
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RecentFontData &a, const RecentFontData &b) { return a.ts > b.ts; });

    QList<PlumeFont> fonts;
    for (const RecentFontData &entry : limited(entries))
        fonts.append(entry.font);
    return fonts;
}

void VOlfRecentFontMgr::loadLocalFonts()
{
    for (RecentFontData entry : recentFontsFromJson(readCacheJson(localListKey()))) {
        PlumeFont &font = entry.font;
        font.isInstalled = isFontInstalledInService(font.name);
        // An online font can be downloaded again; a local one that has gone cannot.
        if (!font.id.isEmpty() || (font.isInstalled && font.type == PlumeFont::Local))
            m_localFonts.append(entry);
    }
}

void VOlfRecentFontMgr::saveLocalFonts() const
{
    writeCacheJson(localListKey(), recentFontsToJson(m_localFonts));
}

void VOlfRecentFontMgr::saveLocalFontsSoon()
{
    if (std::exchange(m_saveWaiting, true))
        return;
    // The destructor saves as well.
    storewrites::write([manager = QPointer<VOlfRecentFontMgr>(this)] {
        if (!manager)
            return;
        manager->m_saveWaiting = false;
        manager->saveLocalFonts();
    });
}

bool VOlfRecentFontMgr::isPinned(const PlumeFont &font) const
{
    if (!parent())
        return false;
    const auto *pins = parent()->findChild<VOlfPinFontMgr *>({}, Qt::FindDirectChildrenOnly);
    return pins && pins->isPinned(font);
}
