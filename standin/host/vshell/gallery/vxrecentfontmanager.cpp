#include "foundation/host/vshell/vxrecentfontmanager.h"

#include "foundation/host/vrt/vsettings.h"

namespace {

constexpr char kKey[] = "fonts/recent";
constexpr int kMaxCount = 8;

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
    QStringList names = recentFontNames();
    names.removeAll(name);
    names.prepend(name);
    vrt::VCommonSettings().setValue(kKey, QStringList(names.mid(0, kMaxCount)));
    emit recentFontAdd(name);
}

void VxRecentFontManager::removeRecentFont(const QString &name)
{
    QStringList names = recentFontNames();
    if (names.removeAll(name) == 0)
        return;
    vrt::VCommonSettings().setValue(kKey, names);
    emit recentFontRemove(name);
}
