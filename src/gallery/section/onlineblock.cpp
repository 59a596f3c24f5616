#include "gallery/section/onlineblock.h"

#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/hostobjects.h"
#include "foundation/network/webpages.h"
#include "foundation/taskpanes.h"
#include "foundation/usage/popupposition.h"
#include "gallery/items/sectionitems.h"
#include "gallery/section/foldstate.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "gallery/tips/volfontmorefonttipitem.h"

using Row = VGalleryModelAbstractItem;

void openMissingFontsPage(QObject *related, const QString &entry)
{
    const QStringList entrance{popupPositionName(related), entry};
    VOlFontController *controller = VOlFontController::instance();
    if (!openMissFontTaskPaneIfForced(entrance, related) && controller)
        controller->showOnlineFontDialog(related, entrance, kUninstallRoute);
}

OnlineBlock::OnlineBlock(VOlFont &section, SectionUsage &events, RecommendRows &recommendations)
    : m_section(section)
    , m_events(events)
    , m_recommendations(recommendations)
{
    connect(&recommendations, &RecommendRows::shownRowsChanged, this, [this] {
        updateSectionState();
        m_section.renderGalleryView();
    });
}

void OnlineBlock::initOnlineTitleSection(VGalleryModelTitleItem *anchorTitle)
{
    // The host's row directly above the heading stays there.
    const int start = qMax(0, m_section.galleryModel()->indexOf(anchorTitle) - 1);
    insertFooter(m_recommendations.insertRows(insertHeading(start)));
    updateLinks();
}

int OnlineBlock::insertHeading(int position)
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    m_split = new VxGalleryModelSplitTitleItem(model);
    m_split->setVisible(false);

    m_title = new VxGalleryModelFontTitleItem(VOlFont::tr("Online Fonts"), model);
    makeSectionRow(m_title, "CoudFont_Title");
    m_section.itemsLocator()->setCloudFontsTitle(m_title);

    m_refreshButton = new VGalleryModelButtonItemEx(model, VGalleryModelButtonItem::TextButton);
    makeTitleButton(m_refreshButton, "CoudFont_Btn_Refresh");
    m_refreshButton->setText(VOlFont::tr("Shuffle"));
    connect(m_refreshButton, &Row::clicked, this, &OnlineBlock::onRefreshRecommendFonts);

    m_foldButton = new VGalleryModelButtonItem({}, model, {}, VGalleryModelButtonItem::IconButton);
    makeTitleButton(m_foldButton, "CoudFont_Btn_Fold");
    connect(m_foldButton, &Row::clicked, this, &OnlineBlock::foldClicked);

    for (Row *row : std::initializer_list<Row *>{m_split, m_title, m_refreshButton, m_foldButton})
        model->insertElement(position++, row);
    return position;
}

void OnlineBlock::insertFooter(int position)
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    m_emptyTip = new VOlFontGalleryModelEmpty(model);
    makeSectionRow(m_emptyTip, "CoudFont_Tips_Empty");

    m_moreLink = new VOlFontMoreFontTipItem(VOlFont::tr("View more Cloud fonts"), model);
    makeSectionRow(m_moreLink, "CoudFont_Btn_More");
    connect(m_moreLink, &Row::clicked, this, &OnlineBlock::onMoreFontItemClicked);

    m_lackLink = new VOlFontMoreFontTipItem(VOlFont::tr("Check fonts that are not installed"), model);
    makeSectionRow(m_lackLink, "CoudFont_Btn_Lack");
    connect(m_lackLink, &Row::clicked, this, &OnlineBlock::onLackFontItemClicked);

    for (Row *row : {m_emptyTip, m_moreLink, m_lackLink})
        model->insertElement(position++, row);
}

void OnlineBlock::applyFoldState()
{
    if (!isBuilt())
        return;
    m_split->setVisible(true);
    m_title->setVisible(true);
    m_foldButton->setVisible(hasRecommendations());
    m_refreshButton->setVisible(areRecommendationsShown());
    updateIcons();
    updateSectionState();
}

void OnlineBlock::updateSectionState()
{
    if (!isBuilt())
        return;
    const int shown = m_recommendations.countShownRows();
    m_emptyTip->setVisible(shown == 0 && areRecommendationsShown());
    m_refreshButton->setEnabled(shown == RecommendRows::kRowCount);
}

void OnlineBlock::updateLinks()
{
    if (!isBuilt())
        return;
    IVDocument *document = activeDocumentOf(&m_section);
    const bool offered = areRecommendationsShown() && !isPdfApp() && !isPdfDocument(document);
    const bool lacksFonts = offered && !VOlFontController::instance()->isDocMissFontsEmpty(document);
    m_lackLink->setVisible(lacksFonts);
    m_moreLink->setVisible(offered && !lacksFonts);
}

void OnlineBlock::updateIcons()
{
    if (!isBuilt())
        return;
    setGalleryButtonIcons(m_refreshButton, "refresh_font");
    const bool shown = areRecommendationsShown();
    const QIcon fold = VDrawHelper::loadIcon(shown ? "themeFontCollapse" : "themeFontExpansion");
    m_foldButton->setIcon(fold);
    m_foldButton->setHoveredIcon(fold);
    m_foldButton->setDetail(shown ? VOlFont::tr("Hide cloud fonts") : VOlFont::tr("Show Online Fonts"));
}

bool OnlineBlock::isMoreLinkShown() const
{
    return isBuilt() && m_moreLink->isVisible();
}

bool OnlineBlock::hideUpTo(int anchorTitleIndex)
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    const int start = model ? model->indexOf(m_split) : -1;
    if (start < 0 || start >= anchorTitleIndex)
        return false;
    for (int index = start; index < anchorTitleIndex; ++index)
        model->element(index)->setVisible(false);
    return true;
}

void OnlineBlock::onRefreshRecommendFonts()
{
    m_recommendations.fillRecommendItems();
    m_events.reportButtonClick("change_btn", QString::number(++m_refreshCount));
    m_recommendations.reportDisplay();
}

void OnlineBlock::onMoreFontItemClicked()
{
    m_events.reportButtonClick("more_btn");
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineFontDialog(&m_section, {popupPositionName(&m_section), "cjmore"}, {});
}

void OnlineBlock::onLackFontItemClicked()
{
    m_events.reportButtonClick("view_unsettle_cloudfont_btn");
    openMissingFontsPage(&m_section, "cjunin");
}
