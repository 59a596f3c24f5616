#include "menulist/shell/volfmenulistcontroller.h"

#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/perapplication.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltip.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "recent/volfrecentfontmgr.h"

#include <QJsonObject>

using Controller = VOlfMenuListController;

namespace {

constexpr char kIconFolder[] = ":/icons/16x16/v2";

VAppSkin *hostSkin()
{
    return VApplication::instance() ? VApplication::instance()->skin() : nullptr;
}

QString expandStateKey()
{
    return QStringLiteral("ViewExpandState/%1").arg(vrt::appName());
}

QString fontSetBtnKey()
{
    return pluginCacheKeyPrefix() + QStringLiteral("FontSetBtnCheck/%1").arg(vrt::appName());
}

} // namespace

Controller *Controller::instance()
{
    return perApplicationInstance(&createInstance);
}

Controller *Controller::createInstance()
{
    return new Controller;
}

Controller::VOlfMenuListController()
    : m_pinFontMgr(new VOlfPinFontMgr(this))
    , m_recentFontMgr(new VOlfRecentFontMgr(this))
    , m_onlineFontMgr(new VOlfOnlineFontMgr(this))
    , m_fontsSetMgr(new VOlfFontsSetMgr(this))
    , m_aiRecommendMgr(new VOlfAiRecommendOnlineFontMgr(this))
    , m_configRequester(new VOlfConfigRequester(this))
{
    connect(m_configRequester, &VOlfConfigRequester::sigBasePanelIconTypeChanged, this,
            &Controller::sigBasePanelIconTypeChanged);
    connect(m_configRequester, &VOlfConfigRequester::sigFontSetsPanelIconTypeChanged, this,
            &Controller::sigFontSetsPanelIconTypeChanged);
    connect(m_pinFontMgr, &VOlfPinFontMgr::sigPinFontChanged, this, &Controller::updateRowPins);
    loadState();
    registerSkinResources();
    QMetaObject::invokeMethod(this, &Controller::observeAccount, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &Controller::connectToHost, Qt::QueuedConnection);
    addNotifier();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Controller::onAppAboutToQuit);
    if (VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::documentRemoved, this, &Controller::onDocumentRemoved);
    refreshLocalFonts();
    connect(this, &Controller::sigFontInstalled, this, &Controller::dropFromAiRecommendations);
}

Controller::~VOlfMenuListController()
{
    saveExpandState();
    saveFontSetBtnState();
    VSkinResourceLoader *loader = hostSkin() ? hostSkin()->getResourceLoader() : nullptr;
    if (loader && loader->hasResourcePath(kIconFolder, VSkinResourceLoader::IconResource))
        loader->removeResourcePath(kIconFolder, VSkinResourceLoader::IconResource);
    delete m_toolTip;
    removeNotifier();
}

void Controller::onAppAboutToQuit()
{
    removeNotifier();
}

void Controller::registerSkinResources()
{
    VAppSkin *skin = hostSkin();
    if (!skin)
        return;
    if (VSkinResourceLoader *loader = skin->getResourceLoader())
        loader->addResourcePath(kIconFolder, VSkinResourceLoader::IconResource);
    const auto addTheme = [] {
        addSkinSubPackage(kModuleName,
                          vrt::dirs::pluginResourceDirPath(addonAddress()) + "/mui/default/theme", {});
    };
    addTheme();
    connect(skin, &VAppSkin::skinChanged, this, addTheme);
}

void Controller::observeAccount()
{
    if (IVPlumeAccount *account = hostAccount()) {
        account->addObserver(m_recentFontMgr, SLOT(onLoginInfoChanged()));
        account->addObserver(this, SLOT(onLoginInfoChanged()));
    }
}

void Controller::connectToHost()
{
    if (const VOlFontController *fonts = VOlFontController::instance()) {
        connect(fonts, &VOlFontController::sigFontInstalled, this, &Controller::onHostFontInstalled);
        connect(fonts, &VOlFontController::sigBeforeFontUnstalled, this,
                &Controller::onHostFontBeforeUninstalled);
    }
    migrateRecentFont();
    connect(VxRecentFontManager::instance(), &VxRecentFontManager::recentFontAdd, this,
            [this](const QString &name) {
                const QMap<QString, PlumeFont> fonts = queryFontMap();
                if (fonts.contains(name))
                    m_recentFontMgr->addRecentFont(fonts.value(name));
            });
}

void Controller::migrateRecentFont()
{
    const QString key = pluginCacheKeyPrefix() + QStringLiteral("MigrateRecentFont/%1").arg(vrt::appName());
    if (vrt::vcc::flushRead(key, false).toBool())
        return;
    vrt::vcc::flushWrite(key, true);

    // Oldest first, since each one goes to the front of a list that keeps only a few.
    const QStringList names = VxRecentFontManager::instance()->recentFontNames();
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (m_localFonts.contains(*name))
            m_recentFontMgr->addRecentFont(m_localFonts.value(*name));
    }
}

void Controller::loadState()
{
    const QJsonObject stored = readCacheJson(expandStateKey());
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        m_expandState.insert(entry.key(), entry.value().toBool());
    m_fontSetBtnChecked =
        vrt::vcc::flushRead(fontSetBtnKey(), !menulistconfig::isEnableOnlineFontView()).toBool();
}

void Controller::saveExpandState() const
{
    QJsonObject stored;
    for (auto entry = m_expandState.begin(); entry != m_expandState.end(); ++entry)
        stored.insert(entry.key(), entry.value());
    writeCacheJson(expandStateKey(), stored);
}

void Controller::saveFontSetBtnState() const
{
    vrt::vcc::flushWrite(fontSetBtnKey(), m_fontSetBtnChecked);
}

TypeIcon Controller::basePanelIconType() const
{
    return m_configRequester->basePanelIconType();
}

TypeIcon Controller::fontSetsPanelIconType() const
{
    return m_configRequester->fontSetsPanelIconType();
}

void Controller::requestServerConfig()
{
    m_configRequester->requestPanelIconConfig();
}

void Controller::setFontSetBtnChecked(bool checked)
{
    if (std::exchange(m_fontSetBtnChecked, checked) == checked)
        return;
    emit sigFontSetBtnClick(checked);
    saveFontSetBtnState();
}

void Controller::scrollToFontSetByTag(const QString &tag)
{
    emit sigScrollToFontSetByTag(tag);
}

void Controller::registerHandle(VOlfMenuListHandle *handle)
{
    m_handles.append(handle);
}

void Controller::unregisterHandle(VOlfMenuListHandle *handle)
{
    m_handles.removeAll(handle);
}

void Controller::registerComponentView(VOlfComponentView *section)
{
    section->setExpanded(m_expandState.value(section->name(), true), true);
    connect(this, &Controller::sigViewExpandChanged, section, [section](const QString &name, bool expanded) {
        if (name != section->name())
            return;
        section->setExpanded(expanded, false);
        section->updateSize();
    });
    connect(section, &VOlfComponentView::sigExpand, this,
            [this, section] { onSectionToggled(section->name(), true); });
    connect(section, &VOlfComponentView::sigCollapse, this,
            [this, section] { onSectionToggled(section->name(), false); });
}

void Controller::onSectionToggled(const QString &name, bool expanded)
{
    m_expandState.insert(name, expanded);
    emit sigViewExpandChanged(name, expanded);
    saveExpandState();
}

void Controller::onMenuListDisplayed()
{
    updateThemeFonts(sender());
    if (menulistconfig::isEnableOnlineFontView())
        m_onlineFontMgr->refreshPreciseRecommend();

    // The theme fonts make room once it is plain that the user has no use for them.
    ++m_themeDisplayCount;
    if (m_themeFontUsed || m_expandState.contains(sectionname::kTheme)
        || m_themeDisplayCount <= menulistconfig::autoCollapseThemeFontOnDisplayCount())
        return;
    m_expandState.insert(sectionname::kTheme, false);
    emit sigViewExpandChanged(sectionname::kTheme, false);
}

int Controller::pinnedFontCount() const
{
    return m_pinFontMgr->pinnedFonts().size();
}

bool Controller::isPinListFull() const
{
    return m_pinFontMgr->isFull();
}

FontRowHandle *Controller::handleOf(const QObject *object) const
{
    return VOlfMenuListHandle::findHandle(object);
}
