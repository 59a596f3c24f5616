#pragma once

#include "gallery/items/volfontgallerymodelfontitem.h"

#include <QList>
#include <QPointer>

class SectionUsage;
class VOlFont;

using OnlineRows = QList<QPointer<VOlFontGalleryModelFontItem>>;

// Fills a row from the record and shows it unless the online fonts are folded; without a record, empties and
// hides it.
void updateItemFontData(VOlFontGalleryModelFontItem *item, const VOlFontRecommendFont *font);

// The six recommendation rows of a section: which fonts of the pool they show, and in which order.
class RecommendRows : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 6;

    RecommendRows(VOlFont &section, SectionUsage &events);

    // Inserts the rows, empty and hidden. Returns the index after them.
    int insertRows(int position);
    // Inserts a further row for each font of the pool that the drop-down does not have yet.
    void insertRestOfPool(int position);

    // Puts the active document's missing fonts at the head of the pool and deals from its start.
    void restartPool();
    // Deals the pool's next fonts. A row whose font is downloading keeps it.
    void fillRecommendItems();
    // Gives each row that shows the font another one.
    void replaceFont(const QString &name);
    void applyFoldState();

    bool contains(VOlFontGalleryModelFontItem *row) const { return m_rows.contains(row); }
    VOlFontGalleryModelFontItem *recommendRowShowing(const QString &name) const;
    int countShownRows() const;
    void reportDisplay();

signals:
    // On the GUI thread, after a refill or a replaced font has changed how many rows are shown.
    void shownRowsChanged();

private:
    // What a pick must not give: the fonts of this deal, and the font that is being replaced.
    struct Exclusions
    {
        RecommendFontList taken;
        QString name;
    };

    QList<VOlFontGalleryModelFontItem *> livingRows() const;
    VOlFontGalleryModelFontItem *insertRow(int position);
    void onRecommendFontItemClicked(VOlFontGalleryModelFontItem *row);
    QList<VOlFontGalleryModelFontItem *> clearRecommendRows();
    RecommendFontList pickRecommendFonts(int count) const;
    VOlFontRecommendFont *pickRecommendFont(int kind, const Exclusions &exclusions, int depth = 0) const;
    bool isOnOffer(const VOlFontRecommendFont &font, const Exclusions &exclusions) const;
    RecommendFontList orderRecommendFonts(RecommendFontList fonts) const;

    VOlFont &m_section;
    SectionUsage &m_events;
    OnlineRows m_rows;
};
