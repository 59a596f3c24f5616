#include "controller/volfontcontroller.h"

#include "controller/catalogue/fontcatalogue.h"
#include "controller/catalogue/fontfilterlist.h"
#include "controller/catalogue/preciserecommender.h"
#include "controller/documentfontstates.h"
#include "controller/download/volfontdownloadermgr.h"
#include "controller/familymodels.h"
#include "controller/localfontrefresh.h"
#include "controller/volfontlogincontinuationshortenlogic.h"
#include "fontdialog/volfontdlglogic.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"
#include "foundation/host/vplumejsapi/volfontapplyhelper.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostservices.h"
#include "foundation/perapplication.h"
#include "recent/volfontrecentfontmanager.h"

#include <QDir>

namespace {

bool &controllerHasQuit()
{
    static bool quit = false;
    return quit;
}

void enableHostMissingFontChecks()
{
    vrt::VCommonSettings settings;
    settings.beginGroup("UiFilter");
    settings.setValue("EnableOrbFontMiss", true);
}

} // namespace

VOlFontController *VOlFontController::instance()
{
    return perApplicationInstance(&create);
}

VOlFontController *VOlFontController::existingInstance()
{
    return existingPerApplicationInstance<VOlFontController>();
}

bool VOlFontController::isAppQuitting()
{
    return controllerHasQuit();
}

VOlFontController *VOlFontController::create()
{
    return new VOlFontController;
}

VOlFontController::VOlFontController()
    : m_settings(std::make_unique<VCCPluginsSettings>(false))
    , m_documents(std::make_unique<DocumentFontStates>())
    , m_familyModels(std::make_unique<FamilyModels>())
{
    perapplication::saveAtQuit(this, [this] { onAppAboutToQuit(); });
    // Loaded now, so that the user's information is there by the time it is needed.
    getPlumeUserInfo();
    QDir().mkpath(VOlFontPath::getFontCachePath());
    m_settings->beginGroup(kModuleName);

    m_catalogue = new FontCatalogue(*m_settings, *m_documents, this);
    m_filterList = new FontFilterList(*m_settings, this);
    m_preciseRecommender = new PreciseRecommender(*m_catalogue, this);
    m_downloaderMgr = new VOlFontDownloaderMgr(this);
    m_fontDataMgr = new VOlFontFontDataMgr(this);
    m_recentFontManager = new VOlFontRecentFontManager(this);
    m_fontDlgLogic = new VOlFontDlgLogic(this);
    VOlFontApplyHelper::deleteInvalidFontFiles();

    connectCatalogue();
    connect(m_downloaderMgr, &VOlFontDownloaderMgr::downloadFontFinished, this,
            &VOlFontController::onDownloadFontFinished);
    connectToHost();
    QMetaObject::invokeMethod(this, &VOlFontController::onRefreshLocalFontDataCache, Qt::QueuedConnection);
}

VOlFontController::~VOlFontController()
{
    m_settings->endGroup();
    if (m_opBtnConfig)
        m_opBtnConfig->release();
}

void VOlFontController::connectToHost()
{
    if (IVPlumeAccount *account = hostAccount())
        account->addObserver(this, SLOT(onUserInfoChange()));
    if (VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::documentRemoved, this, &VOlFontController::onDocumentRemoved);
    enableHostMissingFontChecks();

    if (IVPlumeCoreLite *coreLite = getPlumeCoreLite())
        coreLite->createOpBtnConfig(&m_opBtnConfig);
    if (m_opBtnConfig) {
        m_opBtnConfig->setScene("editorScene");
        m_opBtnConfig->update();
    }
}

VOlFontLoginContinuationShortenLogic *VOlFontController::loginContinuationLogic()
{
    if (!m_loginContinuation)
        m_loginContinuation = new VOlFontLoginContinuationShortenLogic(this);
    return m_loginContinuation;
}

void VOlFontController::onRefreshLocalFontDataCache()
{
    auto *refresh = new LocalFontRefresh(*m_fontDataMgr, this);
    connect(refresh, &LocalFontRefresh::recordsRefreshed, this,
            &VOlFontController::sigLocalFontDataCacheRefreshed);
    refresh->start();
}

void VOlFontController::onUserInfoChange()
{
    if (isLoggedIn())
        requestRecentCloudFonts();
    else
        m_catalogue->clearUserDownloadedFonts();
}

void VOlFontController::onDownloadFontFinished(qint64 id, int error)
{
    if (error != VOlFontDownloader::Succeeded)
        return;
    if (const VOlFontDownloader *downloader = m_downloaderMgr->downloader(id))
        m_recentFontManager->onRecentFontAdd(downloader->fontName());
    updateFontDatas();
    emit downloadOffficialFontFinish();
}

void VOlFontController::onAppAboutToQuit()
{
    if (IVPlumeUserInfo *userInfo = getPlumeUserInfo())
        userInfo->unregisterModule(kModuleName);
    // The documents' lists point into the catalogue.
    m_documents->clear();
    m_catalogue->clear();
    saveNewFontNames();
    m_recentFontManager->save();
    controllerHasQuit() = true;
    deleteLater();
}
