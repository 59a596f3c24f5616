#include "gallery/section/volfont.h"

#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/usage/popupposition.h"
#include "foundation/widgethelpers.h"
#include "gallery/reminders/volfontdownloadreminder.h"
#include "gallery/reminders/volfontreminderslogic.h"
#include "gallery/secondpopup/secondpopups.h"
#include "gallery/section/cloudfontlist.h"
#include "gallery/section/documentfontcheck.h"
#include "gallery/section/foldstate.h"
#include "gallery/section/onlineblock.h"
#include "gallery/section/sectionpreview.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/vxgalleryfontitemreporter.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "gallery/tips/volfontgallerytipmgr.h"
#include "recent/section/volrecentfontsynclogic.h"
#include "recent/volfontrecentfontmanager.h"

#include <QScopedValueRollback>

namespace {

QString themeFoldButtonName(bool folded)
{
    return folded ? "theme_uppackup_btn" : "theme_packup_btn";
}

} // namespace

// --- Construction

VOlFont::VOlFont(VxGalleryFontComboBox *combo)
    : QObject(combo)
    , m_combo(combo)
    , m_events(std::make_unique<SectionUsage>(popupPositionName(this)))
    , m_recommendRows(std::make_unique<RecommendRows>(*this, *m_events))
    , m_block(std::make_unique<OnlineBlock>(*this, *m_events, *m_recommendRows))
    , m_fontList(std::make_unique<CloudFontList>(*this, *m_events, *m_recommendRows))
    , m_documentCheck(std::make_unique<DocumentFontCheck>(*this))
    , m_secondPopups(std::make_unique<SecondPopups>(*this))
    , m_preview(std::make_unique<SectionPreview>(*this, *m_events))
{
    if (!VxApplication::instance() || !combo || !VOlFontController::instance())
        return;
    m_tips = std::make_unique<VOlFontGalleryTipMgr>(combo);
    connectController();
    m_popup = combo->popupWidget();
    if (!m_popup || !combo->model() || !scrollView())
        return;

    m_model = m_modelKey = combo->model();
    m_locator = new VxGalleryFontItemsLocator(this);
    new VxGalleryFontItemReporter(*this, *m_events);
    m_preview->attach();
    createDownloadReminder();
    fillPopup();
    connectParts();
    if (!isPdfApp())
        m_recentFonts = new VOlRecentFontSyncLogic(this);
}

VOlFont::~VOlFont()
{
    VOlFontController *controller = VOlFontController::existingInstance();
    if (!controller)
        return;
    controller->removeOnlineFont(this);
    controller->releaseFamilyModels(m_modelKey);
}

void VOlFont::connectController()
{
    VOlFontController *controller = VOlFontController::instance();
    controller->addOnlineFont(this);
    connect(controller->downloaderMgr(), &VOlFontDownloaderMgr::aboutDownload, this,
            &VOlFont::onAboutDownload);
    connect(controller, &VOlFontController::downloadedFontsByListFinish, this,
            &VOlFont::onSearchFontFinished);
    connect(controller, &VOlFontController::fontHightlightChanged, this, &VOlFont::onFontHightlightChanged);
    connect(controller, &VOlFontController::fontUnInstalled, m_fontList.get(),
            &CloudFontList::onFontUnInstalled);
    connect(controller, &VOlFontController::userDownloadedFontsBuilt, m_fontList.get(),
            &CloudFontList::onUserDownloadedFontsBuilt);
}

void VOlFont::connectParts()
{
    connect(m_block.get(), &OnlineBlock::foldClicked, this, &VOlFont::onFoldOnlineFonts);
    connect(m_documentCheck.get(), &DocumentFontCheck::rowsOutdated, this, &VOlFont::updateOnlineRows);
    if (const auto *previewCombo = qobject_cast<VxGalleryFontPreviewComboBox *>(m_combo)) {
        connect(previewCombo, &VxGalleryFontPreviewComboBox::indexHovered, m_secondPopups.get(),
                &SecondPopups::onIndexHovered);
    }
    m_popup->installEventFilter(this);
    galleryView()->installEventFilter(this);
    if (VxMainWindow *window = relatedMainWindow(this))
        window->installEventFilter(this);
}

void VOlFont::createDownloadReminder()
{
    m_downloadReminder = new VOlFontDownloadReminder(galleryView());
    scrollView()->installEventFilter(m_downloadReminder);
    m_downloadReminder->hide();
    connect(m_downloadReminder, &VOlFontReminder::textAreaClicked, this,
            &VOlFont::onDownLoadReminderTextAreaClicked);
    connect(m_downloadReminder, &VOlFontReminder::closed, this, &VOlFont::onDownLoadReminderClosed);
}

// --- Building the rows

void VOlFont::initOnlineFontList(VGalleryModelTitleItem *themeTitle, VGalleryModelTitleItem *anchorTitle)
{
    VOlFontController *controller = VOlFontController::instance();
    if (!m_model || !controller)
        return;
    if (const auto *themeFold = themeTitle ? m_model->element(m_model->indexOf(themeTitle) + 1) : nullptr)
        connect(themeFold, &VGalleryModelAbstractItem::clicked, this, &VOlFont::onFoldThemeFonts);
    controller->restoreFontData();
    controller->loadNewFontNames();
    controller->recentFontManager()->load();

    m_locator->setAllFontsTitle(anchorTitle);
    m_block->initOnlineTitleSection(anchorTitle);
    m_fontList->initSortButton(anchorTitle);
    startRecommendations();
    m_fontList->onUserDownloadedFontsBuilt();
    m_documentCheck->start();
    updateTitleButtonIcons();
    if (anchorTitle)
        anchorTitle->setText(tr("all font"));
}

void VOlFont::onlyInitOnlineFontList(VGalleryModelTitleItem *anchorTitle)
{
    if (!m_model || !VOlFontController::instance())
        return;
    if (m_searchWidget)
        m_searchWidget->hide();
    m_locator->setAllFontsTitle(anchorTitle);
    m_recommendRows->insertRows(qMax(0, m_model->indexOf(anchorTitle)));
    startRecommendations();
}

void VOlFont::startRecommendations()
{
    // The reminders' anchors go before the host's first font, which comes later in this turn.
    m_reminders = new VOlFontRemindersLogic(*this, *m_events);
    QMetaObject::invokeMethod(m_reminders, &VOlFontRemindersLogic::setUp, Qt::QueuedConnection);
    m_reminders->watchReminder(m_downloadReminder);
    m_sinceBuilt.start();

    // A stored list is built inside this call; the connection comes after it so that it counts once.
    VOlFontController *controller = VOlFontController::instance();
    controller->initRecommendList();
    controller->updateFontFilterList();
    connect(controller, &VOlFontController::recommendFontsBuilt, this, &VOlFont::onRecommendFontsBuilt);
    connect(controller, &VOlFontController::noInstallFontRemoved, this, &VOlFont::onNoInstallFontRemoved);
    m_built = true;
    if (hasRecommendations())
        onRecommendFontsBuilt();
    controller->requestRecentCloudFonts();
}

void VOlFont::initAllRecommenfFonts(int position)
{
    m_recommendRows->insertRestOfPool(position);
}

// --- Keeping them up to date

void VOlFont::update()
{
    refreshOnlineFontsOnce();
    m_documentCheck->recheckIfForgotten();
    if (hasRecommendations())
        setOnlineFontsShown(onlineFontsShown());
    if (m_recentFonts)
        m_recentFonts->queueHandleFontRecentTitle();
    QMetaObject::invokeMethod(this, &VOlFont::syncCurrentIndex, Qt::QueuedConnection);
}

void VOlFont::refreshOnlineFontsOnce()
{
    if (m_refreshing)
        return;
    const QScopedValueRollback<bool> refreshing(m_refreshing, true);
    m_fontList->onRefreshOnlineFonts();
}

void VOlFont::syncCurrentIndex()
{
    if (!m_model)
        return;
    if (const int index = m_combo->currentIndex(); index != m_model->currentIndex())
        m_model->setCurrentIndex(index);
}

void VOlFont::setOnlineFontsShown(bool shown)
{
    storeOnlineFontsShown(shown);
    m_recommendRows->applyFoldState();
    m_block->applyFoldState();
    updateOnlineRows(false);
}

void VOlFont::updateOnlineRows(bool rebuild)
{
    if (!m_built || !hasRecommendations())
        return;
    m_reminders->updateReminders();
    m_block->updateLinks();
    if (rebuild)
        m_recommendRows->restartPool();
    renderGalleryView();
}

void VOlFont::updateTitleButtonIcons()
{
    m_fontList->updateSortButton();
    m_block->updateIcons();
}

void VOlFont::renderGalleryView()
{
    if (VGalleryView *view = galleryView())
        view->renderWidgets();
}

void VOlFont::onRecommendFontsBuilt()
{
    setOnlineFontsShown(onlineFontsShown());
    updateOnlineRows(true);
    reportSectionDisplay();
    m_events->reportLoad(m_sinceBuilt.elapsed(), hasRecommendations());
    m_events->reportListDisplay(kRecommendList);
}

void VOlFont::onNoInstallFontRemoved()
{
    const VOlFontController *controller = VOlFontController::instance();
    if (controller && controller->isDocMissFontsEmpty(activeDocumentOf(this)))
        updateOnlineRows(false);
}

void VOlFont::onFoldOnlineFonts()
{
    setOnlineFontsShown(!areRecommendationsShown());
    m_events->reportButtonClick(areRecommendationsShown() ? "cloudfont_unpackup_btn"
                                                          : "cloudfont_packup_btn");
    reportSectionDisplay();
}

// The host folds its theme fonts itself.
void VOlFont::onFoldThemeFonts()
{
    m_events->reportButtonClick(themeFoldButtonName(m_themeFontsFolded));
    m_themeFontsFolded = !m_themeFontsFolded;
}

void VOlFont::onOlfontDroped()
{
    if (!m_built || !m_block->hideUpTo(m_locator->locateAllFontsTitle()))
        return;
    if (m_searchWidget)
        m_searchWidget->hide();
    m_reminders->hideAll();
    onDownLoadReminderClosed();
}

void VOlFont::reportSectionDisplay()
{
    if (!areRecommendationsShown())
        return;
    m_recommendRows->reportDisplay();
    m_events->reportPageDisplay({m_block->isMoreLinkShown() ? "more_btn" : "view_unsettle_cloudfont_btn",
                                 "change_btn", themeFoldButtonName(m_themeFontsFolded),
                                 m_fontList->sortButtonName()});
}

// --- What the section passes on

VGalleryAbstractModel *VOlFont::galleryModel() const
{
    return m_model;
}

VScrollGalleryView *VOlFont::scrollView() const
{
    return m_combo ? qobject_cast<VScrollGalleryView *>(m_combo->galleryView()) : nullptr;
}

VGalleryView *VOlFont::galleryView() const
{
    const VScrollGalleryView *view = scrollView();
    return view ? view->galleryView() : nullptr;
}

int VOlFont::firstOnlineFontIndex() const
{
    return m_fontList->firstOnlineFontIndex();
}

void VOlFont::insertFontRow(VGalleryModelAbstractItem *row)
{
    if (m_model)
        m_fontList->insertFontRow(row);
}

bool VOlFont::isFontInstalled(const QString &name)
{
    return isHostOnlineFont(name);
}

QString VOlFont::olFontEntryId() const
{
    return m_events->entryId();
}

QString VOlFont::firstEntry() const
{
    return m_events->firstEntry();
}

QString VOlFont::preVlm() const
{
    return m_events->preVlm();
}

void VOlFont::setPreVlm(const QString &vlm)
{
    m_events->setPreVlm(vlm);
}

FontReportEvent VOlFont::newEvent() const
{
    return m_events->newEvent();
}

void VOlFont::postEvent(const FontReportEvent &event)
{
    m_events->post(event);
}

void VOlFont::addSecondPopupHandler(VOlFontSecondPopupHandler *handler)
{
    m_secondPopups->addHandler(handler);
}

void VOlFont::removeSecondPopupHandler(VOlFontSecondPopupHandler *handler)
{
    m_secondPopups->removeHandler(handler);
}

bool VOlFont::isSecondPopupVisible() const
{
    return m_secondPopups->isVisible();
}

bool VOlFont::isSecondPopupShownBy(const VOlFontSecondPopupHandler *handler) const
{
    return m_secondPopups->isShownBy(handler);
}

void VOlFont::closeSecondPopup()
{
    m_secondPopups->close();
}

void VOlFont::hoverItem(VGalleryModelAbstractItem *item)
{
    if (m_model)
        m_secondPopups->onIndexHovered(m_model->indexOf(item));
}

void VOlFont::showPreviewFor(const VOlFontFontData &font, const QString &pictureAddress,
                             const QString &picturePath, const QString &moduleName, const QString &pageName)
{
    m_preview->showPreviewFor(font, pictureAddress, picturePath, moduleName, pageName);
}

void VOlFont::startPreviewTimer()
{
    m_preview->startDelayTimer();
}

void VOlFont::getPreviewWidgetRect(QRect &rect)
{
    if (const QWidget *card = m_preview->card())
        rect = globalRectOf(card);
}
