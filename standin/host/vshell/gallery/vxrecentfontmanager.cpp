#include "foundation/host/vshell/vxrecentfontmanager.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/vrt/profile.h"

#include <QLockFile>

namespace {

constexpr char kKey[] = "fonts/recent";
constexpr int kMaxCount = 8;
constexpr int kLockWaitMs = 2000;

enum Place { First, Nowhere };

// The list is one setting, so it is locked from reading to writing against the other applications.
// True when the name was in it.
bool relist(const QString &name, Place place)
{
    QLockFile lock(standin::profile::path("settings/recent-fonts.lock"));
    lock.tryLock(kLockWaitMs);
    vrt::VCommonSettings settings;
    QStringList names = settings.value(kKey).toStringList();
    const bool wasListed = names.removeAll(name) > 0;
    if (place == First)
        names.prepend(name);
    if (wasListed || place == First)
        settings.setValue(kKey, QStringList(names.mid(0, kMaxCount)));
    return wasListed;
}

} // namespace

VxRecentFontManager *VxRecentFontManager::instance()
{
    static VxRecentFontManager manager;
    return &manager;
}

QStringList VxRecentFontManager::recentFontNames() const
{
    return vrt::VCommonSettings().value(kKey).toStringList();
}

int VxRecentFontManager::recentFontMaxCount() const
{
    return kMaxCount;
}

void VxRecentFontManager::addRecentFont(const QString &name)
{
    if (name.isEmpty())
        return;
    relist(name, First);
    emit recentFontAdd(name);
}

void VxRecentFontManager::removeRecentFont(const QString &name)
{
    if (relist(name, Nowhere))
        emit recentFontRemove(name);
}
