#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"

#include <QPointer>

class RecommendRows;
class SectionUsage;
class VOlFont;

// The rows around the recommendations: the heading with its two buttons above them, and the empty tip and the
// two links below. The compact form has none of them; until they are inserted, the updates do nothing.
class OnlineBlock : public QObject
{
    Q_OBJECT
public:
    OnlineBlock(VOlFont &section, SectionUsage &events, RecommendRows &recommendations);

    // Inserts the block with the recommendation rows in it, all hidden, above the heading of all fonts.
    void initOnlineTitleSection(VGalleryModelTitleItem *anchorTitle);

    // Shows the heading, and what the fold state allows of the rest.
    void applyFoldState();
    // Offers the missing fonts' page if the active document lacks fonts, else the store.
    void updateLinks();
    void updateIcons();
    bool isMoreLinkShown() const;
    // Hides every row from the block's first to the one above the heading. False if there is no block.
    bool hideUpTo(int anchorTitleIndex);

signals:
    // On the GUI thread, when the user clicks the fold button of the block's title row.
    void foldClicked();

private:
    int insertHeading(int position);
    void insertFooter(int position);
    void updateSectionState();
    void onRefreshRecommendFonts();
    void onMoreFontItemClicked();
    void onLackFontItemClicked();
    bool isBuilt() const { return m_split; }

    VOlFont &m_section;
    SectionUsage &m_events;
    RecommendRows &m_recommendations;
    // The rows are fixed, so they all live as long as the first.
    QPointer<VGalleryModelAbstractItem> m_split;
    VGalleryModelTitleItem *m_title = nullptr;
    VGalleryModelButtonItem *m_refreshButton = nullptr;
    VGalleryModelButtonItem *m_foldButton = nullptr;
    VGalleryModelAbstractItem *m_emptyTip = nullptr;
    VGalleryModelAbstractItem *m_moreLink = nullptr;
    VGalleryModelAbstractItem *m_lackLink = nullptr;
    qint64 m_refreshCount = 0;
};

// Opens the page of the document's missing fonts, in the task pane or else in the dialog. The entry names the
// control that was clicked.
void openMissingFontsPage(QObject *related, const QString &entry);
