/*
 * Runs two sections with the same name and title, one for AI picks and one for plain online fonts,
 * of which showAiSection() shows one and hides the other. refreshAiRecommend() starts with the AI
 * section; if the feature is switched off, the request fails or no scenes come back,
 * fallBackToOnlineFonts() swaps in the online section and requests its fonts. The AI rows are
 * thrown away and rebuilt with each update, while the online rows are created once and refilled.
 */
#include "menulist/shell/list/onlinesections.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/icons.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/shell/list/listusage.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QEvent>

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;
using Section = VOlfComponentView;
using Online = OnlineSections;

namespace {

constexpr char kSceneProperty[] = "scene";

void showPinState(Row *row, const VOlfPinFontMgr *pins)
{
    // Dereferences the row's font, so the row must have been given one before.
    row->setPinState(pins->isPinned(*row->fontData()) ? Row::Pinned : Row::Unpinned);
}

} // namespace

Online::OnlineSections(VOlfMenuListView &view, ListUsage &usage) : m_view(view), m_usage(usage)
{
    buildAiSection();
    buildOnlineSection();
}

void Online::addTo(QVBoxLayout *column)
{
    column->addWidget(m_aiSection);
    column->addWidget(m_onlineSection);
    // The AI section comes first, still in its loading state; the online section replaces it only
    // through a fallback.
    showAiSection(true);
}

bool Online::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The button shows only while the mouse is over an expanded section; leaving hides it in
    // either state. The event itself is passed on.
    if (watched == m_onlineSection && (type == QEvent::Enter || type == QEvent::Leave))
        m_refreshButton->setVisible(type == QEvent::Enter && m_onlineSection->isExpanded());
    return QObject::eventFilter(watched, event);
}

void Online::buildAiSection()
{
    m_aiSection = m_view.createSection(sectionname::kOnline, VOlfMenuListView::tr("Online Fonts"));
    m_aiSection->setLoadStatus(Section::Loading);
    m_aiSection->setLoadingText(VOlfMenuListView::tr("Recommending..."));
    createMoreButton();
    connect(m_aiSection, &Section::sigRetryLoadClick, this, &Online::refreshAiRecommend);
    connect(m_aiSection, &Section::sigFilterTagClicked, this, &Online::onSceneTagClicked);
    connect(m_view.controller(), &Controller::sigAiRecommendFontsUpdated, this, [this] {
        // During a request the status is Loading and the request's own callback fills the section,
        // so the signal is ignored. It is also ignored while the section is hidden, so an update
        // cannot undo a fallback.
        if (!m_aiSection->isHidden() && m_aiSection->loadStatus() != Section::Loading)
            onAiRecommendUpdated();
    });
}

void Online::createMoreButton()
{
    m_moreButton = new VOlfButton(m_aiSection);
    m_moreButton->setProperty("qtspyName", "MoreFontsButton");
    m_moreButton->applyThemeClass("VOlfMenuListView_MoreFontSets_Btn");
    m_moreButton->setSizeType(VLiteStyle::SmallSize);
    m_moreButton->setText(VOlfMenuListView::tr("More"));
    m_moreButton->setIcon(tintedHostIcon("arrow_right_small_orb_vd"));
    m_moreButton->setIconPosition(VLiteButton::IconAfterText);
    m_moreButton->setIconSize(VLiteStyle::dpiScaledSize(12, 12));
    setPixelFont(m_moreButton, 12);
    m_aiSection->setTagBarRightWidget(m_moreButton);
    VOlfToolTipHook::install(m_moreButton)->setPopupDirection(VLitePopupWidget::PopupAbove);
    connect(m_moreButton, &VLiteButton::clicked, this, &Online::onMoreButtonClicked);
    connect(m_view.controller(), &Controller::sigFontSetBtnClick, this, &Online::updateMoreButtonToolTip);
    // The signal tells only of later clicks, so the present state is read once here.
    updateMoreButtonToolTip(m_view.controller()->isFontSetBtnChecked());
}

void Online::updateMoreButtonToolTip(bool panelOpen)
{
    m_moreButton->setToolTip(
        panelOpen ? VOlfMenuListView::tr(
            "Please click the button on the right side of the search box to hide fontsets")
                  : QString());
}

void Online::onMoreButtonClicked()
{
    Controller *controller = m_view.controller();
    if (!controller)
        return;
    // With no scene selected there is nothing to scroll to, and the click just opens the panel.
    if (const QString tag = m_aiSection->currentTag(); !tag.isEmpty())
        controller->scrollToFontSetByTag(tag);
    // This precedes the opening of the panel, so the text is still the one for the state before
    // the click: the hint on hiding the panel if it was already open, otherwise empty.
    VOlfToolTipHook::install(m_moreButton)->showToolTip();
    controller->setFontSetBtnChecked(true);
    m_usage.reportMoreButtonClick();
}

void Online::onSceneTagClicked(const QString &tag)
{
    Controller *controller = m_view.controller();
    // The panel follows the selected scene only while it is open.
    if (controller && controller->isFontSetBtnChecked())
        controller->scrollToFontSetByTag(tag);
}

void Online::showAiSection(bool shown)
{
    // Hiding comes first, so that the two are never laid out together.
    (shown ? m_onlineSection : m_aiSection)->hide();
    (shown ? m_aiSection : m_onlineSection)->show();
    m_view.scheduleScrollContentUpdate();
}

void Online::refreshAiRecommend()
{
    Controller *controller = m_view.controller();
    if (!controller)
        return;
    if (!menulistconfig::isEnableOnlineFontAIRecommend())
        return fallBackToOnlineFonts("disable");

    // The old scenes go and the status becomes Loading before the request is made, which also
    // keeps the update signal from filling the section in the meantime.
    m_aiSection->clearFilterTags();
    m_aiSection->setLoadStatus(Section::Loading);
    showAiSection(true);
    const auto onSuccess = [this] {
        // False means that the online section has already taken over, so the AI section is not
        // marked as loaded.
        if (onAiRecommendUpdated())
            m_aiSection->setLoadStatus(Section::Loaded);
    };
    // The user gets the online fonts in place of an error, and the reason is kept as a property of
    // their section.
    const auto onFailure = [this](const QString &reason) {
        fallBackToOnlineFonts(reason);
        m_aiSection->setLoadStatus(Section::LoadFailed);
    };
    VOlfAiRecommendOnlineFontMgr *manager = controller->aiRecommendOnlineFontMgr();
    manager->needRequest();
    manager->requestRecommend(VContextBinder(this, onSuccess), VContextBinder(this, onFailure));
    m_usage.reportAiSceneTabsDisplay();
    if (m_onlineSection->isExpanded())
        m_usage.reportMoreButtonDisplay();
}

bool Online::onAiRecommendUpdated()
{
    const Controller *controller = m_view.controller();
    if (!controller)
        return false;
    // A reply without scenes counts as a failure to recommend, even though the request itself
    // succeeded.
    if (controller->aiRecommendOnlineFontMgr()->currentIntentions().isEmpty()) {
        fallBackToOnlineFonts("insufficient");
        return false;
    }
    fillAiSection();
    return true;
}

void Online::fillAiSection()
{
    const Controller *controller = m_view.controller();
    const VOlfAiRecommendOnlineFontMgr *manager = controller->aiRecommendOnlineFontMgr();
    // The rows are rebuilt from nothing, so the old ones must go first or the picks would pile up
    // with each update.
    removeFontRows(m_aiSection);
    fillAiTags(manager->currentIntentions());
    QVector<const Row *> picks;
    for (const VOlfAiRecommendFont &pick : manager->currentFonts()) {
        Row *row = m_view.addRow(m_aiSection, pick.font);
        picks << row;
        showPinState(row, controller->pinFontMgr());
        // The recommendation id, keyword and document id are the same for all rows of a batch;
        // only the score and the scene differ from pick to pick.
        row->setResourceUuid(manager->currentRecommendId());
        row->setProperty("keyword", manager->currentKeyword());
        row->setProperty("document_id", manager->currentDocumentId());
        row->setProperty("recall_score", QString::number(pick.score));
        // The filters made in fillAiTags() compare against this property, so a row without it
        // would match no scene.
        row->setProperty(kSceneProperty, pick.intention);
    }
    // The tags were set up while the section had no rows, so the selected scene has to be applied
    // again now that the rows and their scenes exist. It must also come before the visibility test
    // below.
    m_aiSection->applyCurrentTagFilter();
    m_view.updateMissingFontBanner();
    // The picks are painted once the section is laid out, which may wait for a bubble.
    if (VOlfSubsetFontDrawer *drawer = VOlfSubsetFontDrawer::instance()) {
        for (const Row *row : picks) {
            // Picks that the filter has hidden are not fetched ahead.
            if (row->isVisible())
                drawer->fetchAhead(*row->fontData());
        }
    }
}

// An install takes its font out of the picks but leaves the scenes: their buttons then stay, which spares
// loading their font again, and the first is selected as with new buttons.
void Online::fillAiTags(const QStringList &intentions)
{
    QStringList shown;
    for (const VLiteButton *tag : m_aiSection->tagButtons())
        shown << tag->text();
    // The order counts too: buttons A, B are kept for the scenes A, B, but rebuilt for B, A or for
    // A alone.
    if (!shown.isEmpty() && shown == intentions)
        return m_aiSection->selectFirstTag();
    m_aiSection->clearFilterTags();
    for (const QString &intention : intentions) {
        // Each filter holds its own copy of the scene name, so it does not depend on the list
        // passed in.
        m_aiSection->addFilterTag(
            intention, [intention](Row *row) { return row->property(kSceneProperty) == intention; });
    }
}

void Online::fallBackToOnlineFonts(const QString &reason)
{
    m_onlineSection->setProperty("fallback_recommend_source", reason);
    showAiSection(false);
    requestOnlineFonts();
}

void Online::buildOnlineSection()
{
    m_onlineSection = m_view.createSection(sectionname::kOnline, VOlfMenuListView::tr("Online Fonts"));
    m_onlineSection->setLoadStatus(Section::Loading);
    m_onlineSection->setLoadingText(VOlfMenuListView::tr("Recommending..."));
    createRefreshButton();
    m_onlineSection->installEventFilter(this);

    // The rows stay and the fonts move through them, so that a download keeps its place across a refresh.
    for (int index = 0; index < menulistconfig::onlineFontViewMaxItemCount(); ++index)
        m_view.addRow(m_onlineSection, {})->setVisible(false);
    const VOlfOnlineFontMgr *manager = m_view.controller()->onlineFontMgr();
    connect(m_onlineSection, &Section::sigRetryLoadClick, this, &Online::requestOnlineFonts);
    connect(manager, &VOlfOnlineFontMgr::sigFontsChanged, this, &Online::refreshOnlineRows);
    connect(manager, &VOlfOnlineFontMgr::sigFontsChanged, this,
            [this] { m_usage.reportOnlineFontsExposure(); });
    // The click does not touch the rows itself; they are refilled when sigFontsChanged arrives,
    // which also reports the new fonts as displayed.
    connect(m_refreshButton, &VOlfButton::clicked, manager, &VOlfOnlineFontMgr::nextViewFonts);
    // The first request goes out during construction, before the section is ever shown; a fallback
    // requests again.
    requestOnlineFonts();
}

void Online::createRefreshButton()
{
    m_refreshButton = new VOlfButton(m_onlineSection);
    m_refreshButton->setProperty("qtspyName", "Refresh_Btn");
    m_refreshButton->applyThemeClass("VOlfMenuListView_Refresh_Btn");
    m_refreshButton->setSizeType(VLiteStyle::SmallSize);
    m_refreshButton->setFixedSize(VLiteStyle::dpiScaledSize(24, 24));
    m_refreshButton->setIconSize(VLiteStyle::dpiScaledSize(16, 16));
    m_refreshButton->setIcon(tintedHostIcon("refresh_two_vd"));
    m_refreshButton->setToolTip(VOlfMenuListView::tr("Refresh font."));
    VOlfToolTipHook::install(m_refreshButton);
    // Connected before nextViewFonts() is in buildOnlineSection(), and Qt calls slots in the order
    // of connection, so the click is reported ahead of the display of the fonts it brings.
    connect(m_refreshButton, &VOlfButton::clicked, this, [this] { m_usage.reportRefreshClick(); });
    m_onlineSection->setTitleRightWidget(m_refreshButton, true);
    // Stays hidden until the event filter sees the mouse enter the section.
    m_refreshButton->hide();
}

void Online::requestOnlineFonts()
{
    Controller *controller = m_view.controller();
    if (!controller)
        return;
    m_onlineSection->setLoadStatus(Section::Loading);
    const auto onSuccess = [this] {
        // The rows are filled before the status changes, so the section is not presented as loaded
        // with its former rows.
        refreshOnlineRows();
        m_onlineSection->setLoadStatus(Section::Loaded);
    };
    const auto onFailure = [this] { m_onlineSection->setLoadStatus(Section::LoadFailed); };
    controller->onlineFontMgr()->requestFonts(VContextBinder(this, onSuccess),
                                              VContextBinder(this, onFailure));
}

void Online::refreshOnlineRows()
{
    Controller *controller = m_view.controller();
    QList<PlumeFont> fonts;
    for (const PlumeFont &font : controller->onlineFontMgr()->viewFonts()) {
        // A font that is being installed is left out, as the row that is downloading it keeps it
        // and it would otherwise appear twice.
        if (!controller->fontInstaller(font)->isInstalling())
            fonts.append(font);
    }
    VOlfGalleryModel *model = m_onlineSection->galleryModel();
    for (int index = 0; index < model->count(); ++index) {
        Row *row = model->itemAt(index);
        // A downloading row is passed over without using up a font. With four rows, the second
        // downloading X, and the fonts P, Q and R left, the rows become P, X, Q, R.
        if (row->isDownloading())
            continue;
        // Once the fonts run out, the remaining rows are hidden, not deleted, and a later refresh
        // can fill them again. With only P and Q in the same example, the fourth row is hidden.
        row->setVisible(!fonts.isEmpty());
        if (fonts.isEmpty())
            continue;
        row->setFont(fonts.takeFirst());
        showPinState(row, controller->pinFontMgr());
    }
    // One update after the loop covers all changes of font and visibility.
    model->updateGalleryView();
}
