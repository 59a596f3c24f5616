#include "gallery/section/volfont.h"

#include "controller/catalogue/volfontrecommendpool.h"
#include "controller/volfontcontroller.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "recent/section/vofficialolfonthovermenu.h"

const QStringList &officialFontNames()
{
    static const QStringList names{"方正仿宋_GBK", "方正公文仿宋",   "方正仿宋简体",   "方正仿宋_GB18030",
                                   "方正公文黑体", "方正黑体简体",   "方正楷体_GBK",   "方正公文楷体",
                                   "方正楷体简体", "方正小标宋_GBK", "方正公文小标宋", "方正小标宋简体"};
    return names;
}

// Its row ends the block of official fonts, above the split that comes before the theme fonts.
void VOlFont::initOfficialFontHoverMenu()
{
    const int themeTitle = m_locator ? m_locator->locateThemeFontsTitle() : -1;
    if (!m_officialMenu && themeTitle > 0)
        m_officialMenu = new VOfficialOlFontHoverMenu(this, themeTitle - 1);
}

void VOlFont::removeOfficialFontHoverMenu()
{
    if (!m_officialMenu)
        return;
    m_officialMenu->removeFromGallery();
    std::exchange(m_officialMenu, nullptr)->deleteLater();
}

void VOlFont::setOfficialFontMenuVisiable(bool shown)
{
    if (!m_officialMenu)
        return;
    m_officialMenu->setVisible(shown);
    renderGalleryView();
}

void VOlFont::updateOfficialHoverMenuList()
{
    m_officialFonts.clear();
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    QStringList unknown;
    for (const QString &name : officialFontNames()) {
        if (const qint64 id = fontIdByName(controller->secondaryRecommendPool()->allFonts(), name))
            m_officialFonts.insert(name, id);
        else
            unknown.append(name);
    }
    unknown.sort();
    if (!unknown.isEmpty())
        controller->searchOnlineFonts(unknown);
}

void VOlFont::onSearchFontFinished(const QMap<QString, qint64> &fonts)
{
    m_officialFonts.insert(fonts);
    QMetaObject::invokeMethod(m_combo, "updateOfficialFontMenuStatus", Qt::DirectConnection);
}

bool VOlFont::isOfficialHoverMenuListAllInstall(const QStringList &names)
{
    return std::none_of(names.begin(), names.end(),
                        [this](const QString &name) { return m_officialFonts.contains(name); });
}

VOlFontRecommendFont *VOlFont::findRecommendFont(qint64 id) const
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? findFontDataById(controller->secondaryRecommendPool()->allFonts(), id) : nullptr;
}
