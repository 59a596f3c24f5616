/*
 * Builds and drives two alternative sections that share the kOnline section name: one for AI
 * recommendations and one for plain online fonts. refreshAiRecommend shows the AI section and asks
 * the manager for fonts; a switched-off feature, a failure or an answer without intentions leads
 * to fallBackToOnlineFonts, which swaps the sections and requests plain fonts. The AI rows are
 * thrown away and rebuilt for each answer, while the plain section keeps a fixed pool of rows
 * through which the fonts are moved. Both sections must be built before showAiSection runs, since
 * it touches the two of them.
 */
#include "menulist/shell/list/volfmenulistview.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/icons.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;
using Section = VOlfComponentView;
using View = VOlfMenuListView;

namespace {

// Ties an AI row to its filter tag: fillAiSection stores the font's intention under this name, and
// the tag's predicate compares it with its own.
constexpr char kSceneProperty[] = "scene";

// The pin state is a copy held by the row, so this has to run again after a row gets another font.
// The row must already have its font, because fontData() is dereferenced.
void showPinState(Row *row, const VOlfPinFontMgr *pins)
{
    row->setPinState(pins->isPinned(*row->fontData()) ? Row::Pinned : Row::Unpinned);
}

} // namespace

void VOlfMenuListView::buildAiSection()
{
    m_aiSection = createSection(sectionname::kOnline, tr("Online Fonts"));
    m_aiSection->setLoadStatus(Section::Loading);
    m_aiSection->setLoadingText(tr("Recommending..."));
    createMoreButton();
    connect(m_aiSection, &Section::sigRetryLoadClick, this, &View::refreshAiRecommend);
    connect(m_aiSection, &Section::sigFilterTagClicked, this, &View::onSceneTagClicked);
    // While the section is Loading, the success callback of refreshAiRecommend handles the answer,
    // and handling it here too would fill the rows twice. A hidden section is left alone, so a
    // late update does not rebuild it behind the plain one.
    connect(m_controller, &Controller::sigAiRecommendFontsUpdated, this, [this] {
        if (!m_aiSection->isHidden() && m_aiSection->loadStatus() != Section::Loading)
            onAiRecommendUpdated();
    });
}

void VOlfMenuListView::createMoreButton()
{
    m_moreButton = new VOlfButton(m_aiSection);
    m_moreButton->setProperty("qtspyName", "MoreFontsButton");
    m_moreButton->applyThemeClass("VOlfMenuListView_MoreFontSets_Btn");
    m_moreButton->setSizeType(VLiteStyle::SmallSize);
    m_moreButton->setText(tr("More"));
    m_moreButton->setIcon(tintedHostIcon("arrow_right_small_orb_vd"));
    m_moreButton->setIconPosition(VLiteButton::IconAfterText);
    m_moreButton->setIconSize(VLiteStyle::dpiScaledSize(12, 12));
    setPixelFont(m_moreButton, 12);
    m_aiSection->setTagBarRightWidget(m_moreButton);
    VOlfToolTipHook::install(m_moreButton)->setPopupDirection(VLitePopupWidget::PopupAbove);
    connect(m_moreButton, &VLiteButton::clicked, this, &View::onMoreButtonClicked);
    // The signal only tells of later changes, so the current panel state is applied once by hand
    // after connecting.
    connect(m_controller, &Controller::sigFontSetBtnClick, this, &View::updateMoreButtonToolTip);
    updateMoreButtonToolTip(m_controller->isFontSetBtnChecked());
}

// The More button opens the panel but does not close it, as onMoreButtonClicked passes true
// whatever the state. The hint therefore appears only while the panel is open, and tells where to
// close it.
void VOlfMenuListView::updateMoreButtonToolTip(bool panelOpen)
{
    m_moreButton->setToolTip(
        panelOpen ? tr("Please click the button on the right side of the search box to hide fontsets")
                  : QString());
}

void View::onMoreButtonClicked()
{
    if (!m_controller)
        return;
    // Without a current tag there is nothing to scroll to, but the panel is still opened below.
    if (const QString tag = m_aiSection->currentTag(); !tag.isEmpty())
        m_controller->scrollToFontSetByTag(tag);
    // Comes before the panel is opened, so the tooltip has the text from before the click: empty
    // when this click opens the panel, the hint when it was open already.
    VOlfToolTipHook::install(m_moreButton)->showToolTip();
    m_controller->setFontSetBtnChecked(true);
    reportMoreButtonClick();
}

void View::onSceneTagClicked(const QString &tag)
{
    // The panel follows the tag only while it is open. With the panel closed, onMoreButtonClicked
    // does the scrolling later from the tag that is then current.
    if (m_controller && m_controller->isFontSetBtnChecked())
        m_controller->scrollToFontSetByTag(tag);
}

void View::showAiSection(bool shown)
{
    // Hiding comes first, so that the two are never laid out together.
    (shown ? m_onlineSection : m_aiSection)->hide();
    (shown ? m_aiSection : m_onlineSection)->show();
    scheduleScrollContentUpdate();
}

void View::refreshAiRecommend()
{
    if (!m_controller || !m_aiSection)
        return;
    // Tested on each refresh, so a retry click ends in the plain section too when the feature is
    // off.
    if (!menulistconfig::isEnableOnlineFontAIRecommend())
        return fallBackToOnlineFonts("disable");

    // Tags of the previous answer go at once; its rows stay in the model until fillAiSection
    // replaces them.
    m_aiSection->clearFilterTags();
    m_aiSection->setLoadStatus(Section::Loading);
    showAiSection(true);
    // The status becomes Loaded only if rows were filled. On an empty answer the section is
    // already hidden and stays Loading, so the update signal keeps being ignored until another
    // refresh.
    const auto onSuccess = [this] {
        if (onAiRecommendUpdated())
            m_aiSection->setLoadStatus(Section::Loaded);
    };
    const auto onFailure = [this](const QString &reason) {
        fallBackToOnlineFonts(reason);
        m_aiSection->setLoadStatus(Section::LoadFailed);
    };
    VOlfAiRecommendOnlineFontMgr *manager = m_controller->aiRecommendOnlineFontMgr();
    manager->needRequest();
    manager->requestRecommend(VContextBinder(this, onSuccess), VContextBinder(this, onFailure));
    reportAiSceneTabsDisplay();
    reportMoreButtonDisplay();
}

// Returns true if the AI rows were filled, and false if there is no controller or the answer had
// no intentions. In the latter case the view has already switched to the plain fonts on return.
bool View::onAiRecommendUpdated()
{
    if (!m_controller)
        return false;
    if (m_controller->aiRecommendOnlineFontMgr()->currentIntentions().isEmpty()) {
        fallBackToOnlineFonts("insufficient");
        return false;
    }
    fillAiSection();
    return true;
}

void View::fillAiSection()
{
    const VOlfAiRecommendOnlineFontMgr *manager = m_controller->aiRecommendOnlineFontMgr();
    // Rows that are still downloading leave the section here but live on until their download
    // ends, see removeFontRow.
    removeFontRows(m_aiSection);
    m_aiSection->clearFilterTags();
    // The predicate captures the intention by value, because the section keeps it after the loop
    // variable is gone.
    for (const QString &intention : manager->currentIntentions()) {
        m_aiSection->addFilterTag(
            intention, [intention](Row *row) { return row->property(kSceneProperty) == intention; });
    }
    for (const VOlfAiRecommendFont &pick : manager->currentFonts()) {
        Row *row = addRow(m_aiSection, pick.font);
        showPinState(row, m_controller->pinFontMgr());
        // The recommendation id, keyword and document id belong to the answer as a whole and are
        // the same on each row; the score and the scene differ by font.
        row->setResourceUuid(manager->currentRecommendId());
        row->setProperty("keyword", manager->currentKeyword());
        row->setProperty("document_id", manager->currentDocumentId());
        row->setProperty("recall_score", QString::number(pick.score));
        row->setProperty(kSceneProperty, pick.intention);
    }
    // Has to follow the loop: the predicates read the scene property, which the rows do not have
    // until then.
    m_aiSection->applyCurrentTagFilter();
    updateMissingFontBanner();
}

// The reason is "disable", "insufficient" or the text the manager gave for a failure. It is kept
// as a property of the plain section, and the next fallback overwrites it.
void View::fallBackToOnlineFonts(const QString &reason)
{
    m_onlineSection->setProperty("fallback_recommend_source", reason);
    showAiSection(false);
    requestOnlineFonts();
}

void VOlfMenuListView::buildOnlineSection()
{
    m_onlineSection = createSection(sectionname::kOnline, tr("Online Fonts"));
    m_onlineSection->setLoadStatus(Section::Loading);
    m_onlineSection->setLoadingText(tr("Recommending..."));
    createRefreshButton();
    m_onlineSection->installEventFilter(this);

    // The rows stay and the fonts move through them, so that a download keeps its place across a refresh.
    for (int index = 0; index < menulistconfig::onlineFontViewMaxItemCount(); ++index)
        addRow(m_onlineSection, {})->setVisible(false);
    const VOlfOnlineFontMgr *manager = m_controller->onlineFontMgr();
    connect(m_onlineSection, &Section::sigRetryLoadClick, this, &View::requestOnlineFonts);
    connect(manager, &VOlfOnlineFontMgr::sigFontsChanged, this, &View::refreshOnlineRows);
    connect(manager, &VOlfOnlineFontMgr::sigFontsChanged, this, &View::reportOnlineFontsExposure);
    connect(m_refreshButton, &VOlfButton::clicked, manager, &VOlfOnlineFontMgr::nextViewFonts);
    // Comes last, so that the rows and connections the answer relies on are already there.
    requestOnlineFonts();
}

void VOlfMenuListView::createRefreshButton()
{
    m_refreshButton = new VOlfButton(m_onlineSection);
    m_refreshButton->setProperty("qtspyName", "Refresh_Btn");
    m_refreshButton->applyThemeClass("VOlfMenuListView_Refresh_Btn");
    m_refreshButton->setSizeType(VLiteStyle::SmallSize);
    m_refreshButton->setFixedSize(VLiteStyle::dpiScaledSize(24, 24));
    m_refreshButton->setIconSize(VLiteStyle::dpiScaledSize(16, 16));
    m_refreshButton->setIcon(tintedHostIcon("refresh_two_vd"));
    m_refreshButton->setToolTip(tr("Refresh font."));
    VOlfToolTipHook::install(m_refreshButton);
    // Qt calls slots in the order they were connected. This one is connected before nextViewFonts
    // in buildOnlineSection, so the click is reported while the old fonts are still in the rows.
    connect(m_refreshButton, &VOlfButton::clicked, this, &View::reportRefreshClick);
    m_onlineSection->setTitleRightWidget(m_refreshButton, true);
    m_refreshButton->hide();
}

void View::requestOnlineFonts()
{
    if (!m_controller)
        return;
    m_onlineSection->setLoadStatus(Section::Loading);
    const auto onSuccess = [this] {
        // The rows get their fonts before the status changes, so the section does not turn Loaded
        // with the old content.
        refreshOnlineRows();
        m_onlineSection->setLoadStatus(Section::Loaded);
    };
    const auto onFailure = [this] { m_onlineSection->setLoadStatus(Section::LoadFailed); };
    m_controller->onlineFontMgr()->requestFonts(VContextBinder(this, onSuccess),
                                                VContextBinder(this, onFailure));
}

// Deals the manager's current fonts out to the rows that are free. With 6 rows, one of them
// downloading, and 6 other fonts, the five free rows take the first five fonts and the sixth is
// left out. With only 3 fonts for five free rows, the last two are hidden.
void View::refreshOnlineRows()
{
    QList<PlumeFont> fonts;
    for (const PlumeFont &font : m_controller->onlineFontMgr()->viewFonts()) {
        // A font that is being installed may already sit in a downloading row, which is kept
        // below; dealing it out again would show it twice.
        if (!m_controller->fontInstaller(font)->isInstalling())
            fonts.append(font);
    }
    VOlfGalleryModel *model = m_onlineSection->galleryModel();
    for (int index = 0; index < model->count(); ++index) {
        Row *row = model->itemAt(index);
        if (row->isDownloading())
            continue;
        row->setVisible(!fonts.isEmpty());
        // Keeps takeFirst() from being called on an empty list. The loop goes on rather than
        // stops, so that the remaining free rows are hidden too.
        if (fonts.isEmpty())
            continue;
        row->setFont(fonts.takeFirst());
        showPinState(row, m_controller->pinFontMgr());
    }
    model->updateGalleryView();
}
