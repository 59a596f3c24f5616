#include "controller/volfontcontroller.h"

#include "controller/catalogue/fontcatalogue.h"
#include "controller/catalogue/fontfilterlist.h"
#include "controller/classicgallery.h"
#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/fontinstalls.h"
#include "controller/localfontrefresh.h"
#include "controller/missingfontdocuments.h"
#include "controller/onlinecatalogue.h"
#include "controller/onlinefontdialogs.h"
#include "controller/volfontlogincontinuationshortenlogic.h"
#include "fontdialog/volfontdlglogic.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/documentfonts.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"
#include "foundation/host/vplumejsapi/volfontapplyhelper.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/network/webpages.h"
#include "foundation/perapplication.h"
#include "foundation/usage/usageevents.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/section/volfont.h"
#include "recent/volfontrecentfontmanager.h"

#include <QDir>

namespace {

QByteArray policyProperty(const QString &key)
{
    return QStringLiteral("Policy_%1").arg(key).toLocal8Bit();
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
    return perapplication::isQuitting();
}

VOlFontController *VOlFontController::create()
{
    return new VOlFontController;
}

VOlFontController::VOlFontController()
    : m_settings(std::make_unique<VCCPluginsSettings>(false))
    , m_documents(std::make_unique<MissingFontDocuments>())
    , m_gallery(std::make_unique<ClassicGallery>(this))
{
    perapplication::saveAtQuit(this, [this] { onAppAboutToQuit(); });
    // Loaded now, so that the user's information is there by the time it is needed.
    getPlumeUserInfo();
    QDir().mkpath(VOlFontPath::getFontCachePath());
    m_settings->beginGroup(kModuleName);

    m_catalogue = std::make_unique<OnlineCatalogue>(*m_settings, m_documents->states(), this);
    m_installs = std::make_unique<FontInstalls>(this);
    m_fontDataMgr = new VOlFontFontDataMgr(this);
    m_recentFontManager = new VOlFontRecentFontManager(this);
    m_dialogs = std::make_unique<OnlineFontDialogs>(this);
    VOlFontApplyHelper::deleteInvalidFontFiles();

    connectCatalogue();
    connect(m_installs->downloaderMgr(), &VOlFontDownloaderMgr::downloadFontFinished, this,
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

void VOlFontController::connectCatalogue()
{
    connect(&m_catalogue->fonts(), &FontCatalogue::recommendFontsBuilt, this, [this] {
        m_fontDataMgr->removeDuplicates();
        emit recommendFontsBuilt();
    });
    connect(&m_catalogue->fonts(), &FontCatalogue::searchFinished, this,
            &VOlFontController::downloadedFontsByListFinish);
    connect(&m_catalogue->fonts(), &FontCatalogue::userDownloadedFontsBuilt, this,
            &VOlFontController::userDownloadedFontsBuilt);
    connect(&m_catalogue->fonts(), &FontCatalogue::docFontListArrived, this,
            &VOlFontController::requestNoInstallFontsArried);
    connect(&m_catalogue->filterList(), &FontFilterList::built, this, [this] { emit fontFilterBuilt({}); });
}

VOlFontLoginContinuationShortenLogic *VOlFontController::loginContinuationLogic()
{
    if (!m_loginContinuation)
        m_loginContinuation = new VOlFontLoginContinuationShortenLogic(this);
    return m_loginContinuation;
}

void VOlFontController::onUserInfoChange()
{
    if (isLoggedIn())
        requestRecentCloudFonts();
    else
        m_catalogue->fonts().clearUserDownloadedFonts();
}

void VOlFontController::onDownloadFontFinished(qint64 id, int error)
{
    if (error != VOlFontDownloader::Succeeded)
        return;
    if (const VOlFontDownloader *downloader = downloaderMgr()->downloader(id))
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
    m_catalogue->fonts().clear();
    m_gallery->saveNewFontNames();
    m_recentFontManager->save();
}

void VOlFontController::onDocumentRemoved(const QString &documentId)
{
    m_catalogue->forgetDocument(documentId);
    // The next document may be given the same address.
    clearDocMissFontState(documentOfSignalId(documentId));
}

VOlFontDownloaderMgr *VOlFontController::downloaderMgr() const
{
    return m_installs->downloaderMgr();
}

VOlFontFontData VOlFontController::getFontDataByName(const QString &name) const
{
    return m_fontDataMgr->getFontData(name);
}

VOlFontFontData VOlFontController::getFontDataById(qint64 id) const
{
    return m_fontDataMgr->getFontData(id);
}

qint64 VOlFontController::getFontID(const QString &name) const
{
    return m_fontDataMgr->getFontID(name);
}

void VOlFontController::addFontData(const QString &name, const VOlFontFontData &data)
{
    m_fontDataMgr->addOnlineFontDatas(name, data);
}

void VOlFontController::addFontInfo(const QString &name, qint64 id, bool vip, float price, bool business,
                                    const QString &family, const QString &weight)
{
    VOlFontFontData font;
    font.m_fontName = name;
    font.m_fontID = id;
    font.m_vipFont = vip;
    font.m_fontPrice = price;
    font.m_businessFont = business;
    font.m_fontFamily = family;
    font.m_fontWeight = weight;
    addFontData(name, font);
    updateFontDatas();
}

void VOlFontController::restoreFontData()
{
    m_fontDataMgr->restore();
}

void VOlFontController::updateFontDatas()
{
    m_fontDataMgr->updateDatas();
}

void VOlFontController::onRefreshLocalFontDataCache()
{
    auto *refresh = new LocalFontRefresh(*m_fontDataMgr, this);
    connect(refresh, &LocalFontRefresh::recordsRefreshed, this,
            &VOlFontController::sigLocalFontDataCacheRefreshed);
    refresh->start();
}

bool VOlFontController::installFont(const QString &name, const QString &path, bool notifyFontListRefresh)
{
    if (isHostFontNamed(name))
        return true;
    if (!FontInstalls::install(name, path, notifyFontListRefresh))
        return false;
    emit sigFontInstalled(name);
    onSetFontHightLight(name, true);
    removeFromMissingFonts(name);
    return true;
}

void VOlFontController::applyFont(QObject *related, const QString &name, bool addRecentFont)
{
    FontInstalls::apply(related, name, addRecentFont);
}

bool VOlFontController::uninstallFont(const QString &name)
{
    return FontInstalls::uninstall(name);
}

void VOlFontController::notifyPrivateFontRemoved(const QString &name)
{
    emit sigBeforeFontUnstalled(name);
    m_fontDataMgr->removeOnlineFontDatas(name);
    onSetFontHightLight(name, false);
    VxRecentFontManager::instance()->removeRecentFont(name);
    emit fontUnInstalled(name);
}

QString VOlFontController::renewDownloadKey()
{
    return m_installs->renewDownloadKey();
}

void VOlFontController::clearDownloadKey()
{
    m_installs->clearDownloadKey();
}

QString VOlFontController::downloadKey() const
{
    return m_installs->downloadKey();
}

void VOlFontController::initRecommendList()
{
    m_catalogue->initRecommendList();
}

void VOlFontController::reloadRecommendList()
{
    m_catalogue->reloadRecommendList();
}

void VOlFontController::onBeforePopupShow()
{
    m_catalogue->prepareForPopup();
}

VOlFontRecommendPool *VOlFontController::recommendPool() const
{
    return &m_catalogue->recommendPool();
}

VOlFontRecommendPool *VOlFontController::secondaryRecommendPool() const
{
    return &m_catalogue->searchPool();
}

RecommendFontList VOlFontController::userDownloadedFonts() const
{
    return m_catalogue->fonts().userDownloadedFonts();
}

bool VOlFontController::hasRecommendFonts() const
{
    return !recommendPool()->allFonts().isEmpty();
}

int VOlFontController::getRecommendListCount() const
{
    return m_catalogue->fonts().recordCount();
}

bool VOlFontController::hasNewRecommendFonts() const
{
    return m_catalogue->fonts().hasChanged();
}

void VOlFontController::saveFontsMd5()
{
    m_catalogue->fonts().markSeen();
}

QString VOlFontController::policy(const QString &key) const
{
    return property(policyProperty(key)).toString();
}

void VOlFontController::setPolicy(const QString &key, const QString &policy)
{
    setProperty(policyProperty(key), policy);
}

void VOlFontController::searchOnlineFonts(const QStringList &keywords)
{
    if (isLoggedIn())
        m_catalogue->fonts().search(keywords);
}

void VOlFontController::requestRecentCloudFonts()
{
    if (isLoggedIn())
        m_catalogue->fonts().requestRecentCloudFonts(m_fontDataMgr->getAllFontIDs());
}

bool VOlFontController::requestDocFontList(const QStringList &names, IVDocument *document)
{
    return m_catalogue->requestDocFontList(names, document);
}

qint64 VOlFontController::updateFontFilterList()
{
    return m_catalogue->filterList().update() ? 0 : -1;
}

QStringList VOlFontController::filterValidFontNames(const QStringList &names) const
{
    return m_catalogue->filterList().validNames(names);
}

VOlFont *VOlFontController::createOnlineFonts(VxGalleryFontComboBox *combo)
{
    if (!combo)
        return nullptr;
    auto *section = new VOlFont(combo);
    if (auto *previewCombo = qobject_cast<VxGalleryFontPreviewComboBox *>(combo)) {
        connect(previewCombo, &VxGalleryFontPreviewComboBox::beforePopupShow, this,
                &VOlFontController::onBeforePopupShow, Qt::UniqueConnection);
    }
    return section;
}

void VOlFontController::addOnlineFont(VOlFont *section)
{
    m_gallery->addSection(section);
}

void VOlFontController::removeOnlineFont(VOlFont *section)
{
    m_gallery->removeSection(section);
}

void VOlFontController::refreshOnlineFonts()
{
    m_gallery->refreshSections();
}

VxGalleryModelFontItem *VOlFontController::createOnlineFontItem(const QString &name, bool openType,
                                                                bool fixed, VGalleryAbstractModel *model)
{
    if (!isSystemFontInstalled(name))
        return createGalleryFontItemByName(name, openType, fixed, true, model);
    auto *item = new VxGalleryModelFontItem(name, model, openType);
    describeAsLocalFont(item);
    return item;
}

VOlFontGalleryModelFontItem *
VOlFontController::createGalleryFontItem(const QString &name, const VOlFontFontData &font, bool openType,
                                         bool fixed, bool downloaded, VGalleryAbstractModel *model)
{
    auto *item = new VOlFontGalleryModelFontItem(name, model, openType);
    item->setFontData(font);
    // A font that was copied into the private folder has no record to name it.
    if (font.m_fontName.isEmpty())
        item->setFontName(name);
    item->setDownloaded(downloaded);
    item->setFixed(fixed);
    connect(item, &VOlFontGalleryModelFontItem::setFontHightLight, this,
            &VOlFontController::onSetFontHightLight);
    if (!name.isEmpty() && !font.m_fontFamily.isEmpty()) {
        m_gallery->joinFamily(item);
        if (isNewFont(name))
            item->setHighLight(true);
    }
    return item;
}

VOlFontGalleryModelFontItem *VOlFontController::createGalleryFontItemByName(const QString &name,
                                                                            bool openType, bool fixed,
                                                                            bool downloaded,
                                                                            VGalleryAbstractModel *model)
{
    return createGalleryFontItem(name, getFontDataByName(name), openType, fixed, downloaded, model);
}

void VOlFontController::describeAsLocalFont(VxGalleryModelFontItem *item)
{
    ClassicGallery::describeAsLocalFont(item);
}

void VOlFontController::downLoadFont(VxGalleryModelFontItem *item)
{
    if (auto *online = qobject_cast<VOlFontGalleryModelFontItem *>(item))
        online->requestDownload();
}

bool VOlFontController::checkFontAccessible(const QString &) const
{
    return isLoggedIn();
}

void VOlFontController::releaseFamilyModels(VGalleryAbstractModel *model)
{
    m_gallery->releaseFamilyModels(model);
}

void VOlFontController::removeFamilyModel(const QString &family)
{
    m_gallery->removeFamilyModel(family);
}

void VOlFontController::loadNewFontNames()
{
    m_gallery->loadNewFontNames();
}

bool VOlFontController::isNewFont(const QString &name) const
{
    return m_gallery->isNewFont(name);
}

void VOlFontController::onSetFontHightLight(const QString &name, bool on)
{
    if (m_gallery->setNewFont(name, on))
        emit fontHightlightChanged(m_gallery->newFontCount());
}

QImage VOlFontController::loadFontPreviewImage(const QString &name)
{
    // Only a font that has been downloaded has a record; the others are known to the catalogue's lists.
    qint64 id = getFontID(name);
    if (id <= 0)
        id = m_catalogue->fontIdByName(name);
    return m_gallery->previewImage(name, id);
}

bool VOlFontController::isHostFontFlagSet(int familyIndex)
{
    return ClassicGallery::isHostFontFlagSet(familyIndex);
}

QStringList VOlFontController::docMissFonts(IVDocument *document) const
{
    return m_documents->missingNames(document);
}

void VOlFontController::setDocMissFonts(IVDocument *document, const QStringList &names)
{
    m_documents->states().edit(document).missingNames = names;
}

RecommendFontList VOlFontController::otherDocMissFonts(IVDocument *document) const
{
    return m_documents->states().value(document).missingRecords;
}

bool VOlFontController::isDocMissFontsEmpty(IVDocument *document) const
{
    return m_documents->lacksNothing(document);
}

bool VOlFontController::isDocChecked(IVDocument *document) const
{
    return m_documents->states().value(document).checked;
}

void VOlFontController::markDocChecked(IVDocument *document)
{
    m_documents->states().edit(document).checked = true;
}

QByteArray VOlFontController::docClassifyResult(IVDocument *document) const
{
    return m_documents->classifyResult(document);
}

bool VOlFontController::isMissFontReminderClosed(IVDocument *document) const
{
    return m_documents->states().value(document).reminderClosed;
}

void VOlFontController::setMissFontReminderClosed(IVDocument *document, bool closed)
{
    m_documents->states().edit(document).reminderClosed = closed;
}

void VOlFontController::clearDocMissFontState(IVDocument *document)
{
    m_documents->forget(document);
}

void VOlFontController::curDocMissFontChange()
{
    const VxApplication *application = VxApplication::instance();
    if (!application || !application->coreApplication())
        return;
    IVDocument *document = currentDocument();
    clearDocMissFontState(document);
    emit updateDocMissFont(document);
}

void VOlFontController::removeFromMissingFonts(const QString &name)
{
    m_documents->removeFontEverywhere(name);
    emit noInstallFontRemoved(name);
}

void VOlFontController::removeDocMissFont(IVDocument *document, const QString &name)
{
    m_documents->states().removeFont(document, name);
    emit noInstallFontRemoved(name);
}

bool VOlFontController::replaceFontInDoc(const QString &oldName, const QString &newName, IVDocument *document)
{
    if (!replaceDocumentFont(oldName, newName, document))
        return false;
    removeDocMissFont(document, oldName);
    emit replaceFont(document, true, oldName, newName);
    return true;
}

void VOlFontController::showOnlineMissFontDlg(const QStringList &names)
{
    IVDocument *document = currentDocument();
    if (!document)
        return;
    if (!m_documents->states().value(document).missingNames)
        setDocMissFonts(document, names);
    showUninstalledFontsPage(VxApplication::instance()->currentMainWindow());
}

void VOlFontController::showUninstalledFontsPage(QObject *related)
{
    showOnlineFontDialog(related, {"opdef", "qstips"}, kUninstallRoute);
    postEventWithAbTest("plume_font_tipsbarclick", {{"from", ""},
                                                    {"belong_page", ""},
                                                    {"tipsbar_name", "uninstall_font_bar"},
                                                    {"button_name", "uninstall_font_btn"}});
}

bool VOlFontController::isAutoGotoMissFont()
{
    return MissingFontDocuments::isAutoGotoMissFont();
}

void VOlFontController::setAutoGotoMissFont(bool on)
{
    MissingFontDocuments::setAutoGotoMissFont(on);
}

void VOlFontController::showOnlineFontDialog(QObject *related, const QStringList &entrance,
                                             const QString &route)
{
    m_dialogs->prepareStore(related, entrance, route);
    emit sigMoreFontDialogIsShow();
    m_dialogs->showStore();
}

QWidget *VOlFontController::getFontsDlg() const
{
    return m_dialogs->storeDialog();
}

bool VOlFontController::selectImageForFontRecognition(const QVariantMap &params, QWidget *parent)
{
    return OnlineFontDialogs::selectImageForFontRecognition(params, parent);
}

void VOlFontController::registerFontDlg(VxShellDialog *dialog, const QVariantMap &params)
{
    m_dialogs->fontDlgLogic().registerFontDlg(dialog, params);
}

bool VOlFontController::isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo,
                                                  const QString &name)
{
    return m_dialogs->fontDlgLogic().isBlockFontDlgSetFontName(dialog, combo, name);
}

bool VOlFontController::canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &fonts)
{
    return m_dialogs->fontDlgLogic().canFontDlgApplyContinue(dialog, fonts);
}

void VOlFontController::canFontsApplyContinue(const QVariantMap &fonts,
                                              const std::function<void(bool)> &answer)
{
    m_dialogs->fontDlgLogic().canFontsApplyContinue(fonts, answer);
}
