#include "gallery/section/recommendrows.h"

#include "controller/catalogue/volfontrecommendpool.h"
#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostobjects.h"
#include "gallery/items/sectionitems.h"
#include "gallery/section/foldstate.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"

#include <algorithm>

using Item = VOlFontGalleryModelFontItem;
using Pool = VOlFontRecommendPool;

namespace {

constexpr int kKindCount = 4;

int sizeOfKind(const Pool &pool, int kind)
{
    if (kind == Pool::Plain)
        return pool.kind0Count();
    return kind == Pool::Business ? pool.kind2Count() : pool.kind1Count();
}

// The kind that each font of a deal should be of, in the order of picking.
QList<int> slotKinds()
{
    constexpr int vip = VOlFontController::recommendSlotCount();
    constexpr int business = VOlFontController::businessSlotCount();
    constexpr int plain = std::max(RecommendRows::kRowCount - business - vip, 1);
    QList<int> kinds;
    std::fill_n(std::back_inserter(kinds), plain, Pool::Plain);
    std::fill_n(std::back_inserter(kinds), business, Pool::Business);
    std::fill_n(std::back_inserter(kinds), vip, Pool::Vip);
    return kinds;
}

} // namespace

void updateItemFontData(Item *item, const VOlFontRecommendFont *font)
{
    if (!item)
        return;
    item->setVisible(font && areRecommendationsShown());
    item->setEnabled(font);
    if (font)
        item->showFont(*font);
    else
        item->clearFont();
}

RecommendRows::RecommendRows(VOlFont &section, SectionUsage &events) : m_section(section), m_events(events) {}

int RecommendRows::insertRows(int position)
{
    for (int number = 0; number < kRowCount; ++number) {
        Item *row = insertRow(position++);
        makeSectionRow(row, QStringLiteral("CloudFont_Recommend_%1").arg(number));
        row->setEnabled(false);
        m_rows.append(row);
    }
    return position;
}

void RecommendRows::insertRestOfPool(int position)
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller || !m_section.galleryModel() || !m_section.scrollView())
        return;
    for (const VOlFontRecommendFont *font : qAsConst(controller->recommendPool()->allFonts())) {
        if (font && !recommendRowShowing(font->m_fontName)
            && !m_section.comboBox()->fontItemByName(font->m_fontName))
            updateItemFontData(insertRow(position++), font);
    }
}

Item *RecommendRows::insertRow(int position)
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    Item *row = VOlFontController::instance()->createGalleryFontItemByName({}, false, true, false, model);
    row->setRecommendedRow(true);
    connect(row, &Item::clicked, this, [this, row] { onRecommendFontItemClicked(row); });
    model->insertElement(position, row);
    return row;
}

void RecommendRows::onRecommendFontItemClicked(Item *row)
{
    m_events.onOnlineItemClicked(*row, kRecommendList);
}

void RecommendRows::restartPool()
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    Pool *pool = controller->recommendPool();
    removeMarkedItems(pool->allFonts());
    prependNonNull(pool->allFonts(), controller->otherDocMissFonts(activeDocumentOf(&m_section)));
    pool->rebuild();
    pool->resetIndexes();
    fillRecommendItems();
}

void RecommendRows::fillRecommendItems()
{
    if (!hasRecommendations())
        return;
    const int shownBefore = countShownRows();
    const QList<Item *> rows = clearRecommendRows();
    RecommendFontList fonts = orderRecommendFonts(pickRecommendFonts(rows.size()));
    for (Item *row : rows) {
        updateItemFontData(row, fonts.isEmpty() ? nullptr : fonts.takeFirst());
        row->setProperty(Item::kBelongListProperty, kRecommendList);
    }
    if (countShownRows() != shownBefore)
        emit shownRowsChanged();
}

void RecommendRows::replaceFont(const QString &name)
{
    if (name.isEmpty() || !hasRecommendations())
        return;
    const int shownBefore = countShownRows();
    for (Item *row : livingRows()) {
        if (row->text() == name)
            updateItemFontData(row, pickRecommendFont(row->getFontType(), {{}, name}));
    }
    if (countShownRows() != shownBefore)
        emit shownRowsChanged();
}

void RecommendRows::applyFoldState()
{
    for (Item *row : livingRows()) {
        if (row->isEnabled())
            row->setVisible(areRecommendationsShown());
    }
}

Item *RecommendRows::recommendRowShowing(const QString &name) const
{
    if (!hasRecommendations())
        return nullptr;
    for (Item *row : livingRows()) {
        if (row->text() == name)
            return row;
    }
    return nullptr;
}

int RecommendRows::countShownRows() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const Item *row) { return row && row->isEnabled() && row->isVisible(); }));
}

void RecommendRows::reportDisplay()
{
    m_events.reportRowsDisplay(m_rows, kRecommendList);
}

QList<Item *> RecommendRows::livingRows() const
{
    QList<Item *> rows;
    std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(rows), [](const Item *row) { return row; });
    return rows;
}

// Returns the rows that it has emptied.
QList<Item *> RecommendRows::clearRecommendRows()
{
    QList<Item *> cleared;
    for (Item *row : livingRows()) {
        if (row->isDownloading())
            continue;
        row->clearFont();
        cleared.append(row);
    }
    return cleared;
}

RecommendFontList RecommendRows::pickRecommendFonts(int count) const
{
    const QList<int> kinds = slotKinds();
    Exclusions exclusions;
    for (int attempt = 0; attempt < count; ++attempt) {
        const int kind = kinds.value(exclusions.taken.size(), Pool::Plain);
        if (VOlFontRecommendFont *font = pickRecommendFont(kind, exclusions))
            exclusions.taken.append(font);
    }
    return exclusions.taken;
}

// Reads on in the kind's list, once round at most, and then falls back on the kinds that follow.
VOlFontRecommendFont *RecommendRows::pickRecommendFont(int kind, const Exclusions &exclusions,
                                                       int depth) const
{
    if (depth >= kKindCount)
        return nullptr;
    Pool &pool = *VOlFontController::instance()->recommendPool();
    for (int attempts = sizeOfKind(pool, kind); attempts > 0; --attempts) {
        VOlFontRecommendFont *font = pool.next(kind, true);
        if (font && isOnOffer(*font, exclusions))
            return font;
    }
    for (int step = 1; step < kKindCount; ++step) {
        if (VOlFontRecommendFont *font =
                pickRecommendFont((kind + step) % kKindCount, exclusions, depth + step))
            return font;
    }
    return nullptr;
}

// Fonts are compared by id: one that a document misses may be in the pool twice. One that the user owns has a
// row of its own.
bool RecommendRows::isOnOffer(const VOlFontRecommendFont &font, const Exclusions &exclusions) const
{
    const bool shown = std::any_of(m_rows.begin(), m_rows.end(), [&font](const Item *row) {
        return row && row->fontId() == font.m_fontID;
    });
    return !shown && font.m_fontName != exclusions.name && !isHostFontNamed(font.m_fontName)
           && !findFontDataById(exclusions.taken, font.m_fontID)
           && !fontIdByName(VOlFontController::instance()->userDownloadedFonts(), font.m_fontName);
}

RecommendFontList RecommendRows::orderRecommendFonts(RecommendFontList fonts) const
{
    enum Group { MissingInDocument, Business, Vip, Plain };
    const QStringList missing = VOlFontController::instance()->docMissFonts(activeDocumentOf(&m_section));
    const auto groupOf = [&missing](const VOlFontRecommendFont *font) {
        if (missing.contains(font->m_fontName))
            return MissingInDocument;
        if (font->isBusinessFont())
            return Business;
        return font->isVipFont() ? Vip : Plain;
    };
    std::stable_sort(fonts.begin(), fonts.end(),
                     [&groupOf](const auto *a, const auto *b) { return groupOf(a) < groupOf(b); });
    return fonts;
}
