#include "recent/volfontrecentfontmanager.h"

#include "controller/privatefontfolder.h"
#include "controller/volfontcontroller.h"
#include "foundation/addoninfo.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/settings.h"

namespace {

constexpr char kSettingKey[] = "RecentOlFonts";
constexpr int kLimit = 4;

bool isCatalogued(const QString &name)
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller && controller->getFontDataByName(name).m_fontID > 0;
}

} // namespace

VOlFontRecentFontManager::VOlFontRecentFontManager(QObject *parent) : QObject(parent)
{
    const VxRecentFontManager *host = VxRecentFontManager::instance();
    connect(host, &VxRecentFontManager::recentFontAdd, this, &VOlFontRecentFontManager::onRecentFontAdd);
    connect(host, &VxRecentFontManager::recentFontRemove, this,
            &VOlFontRecentFontManager::onRecentFontRemove);
}

QStringList VOlFontRecentFontManager::recentFonts()
{
    load();
    return m_names;
}

void VOlFontRecentFontManager::load()
{
    VOlFontController *controller = VOlFontController::instance();
    if (m_loaded || !controller)
        return;
    m_loaded = true;
    // Early in the start-up the records may not have been read yet, and every stored name would be dropped.
    controller->restoreFontData();

    const QString stored = commonPluginSettingValue(kModuleName, kSettingKey).toString();
    for (const QString &name : stored.split(';', Qt::SkipEmptyParts)) {
        if (m_names.contains(name) || !isCatalogued(name) || !isFontFileInPrivateFolder(name))
            continue;
        m_names.append(name);
        if (m_names.size() > kLimit) {
            m_names.removeFirst();
            return;
        }
    }
}

void VOlFontRecentFontManager::save() const
{
    if (m_loaded)
        setCommonPluginSettingValue(kModuleName, kSettingKey, m_names.join(';'));
}

void VOlFontRecentFontManager::onRecentFontAdd(const QString &name)
{
    load();
    if (!isCatalogued(name))
        return;
    m_names.removeAll(name);
    m_names.prepend(name);
    m_names = m_names.mid(0, kLimit);
}

void VOlFontRecentFontManager::onRecentFontRemove(const QString &name)
{
    load();
    m_names.removeAll(name);
}
