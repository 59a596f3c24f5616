/*
 * Keeps the host's rows of a font list in order: recent fonts, official fonts if that mode is on,
 * theme fonts, then all fonts. Headings and split rows mark the blocks, and their indexes are
 * looked up anew for each change. fill builds the last block from the font table or updates it,
 * while fontItem can supply single rows earlier. The recent and official blocks hold clones of
 * rows from the last block, and updateSplits then decides which split rows show.
 */
#include "host/vshell/gallery/classicfontlist.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerycombobox.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "host/nuo/fonttable.h"
#include "host/vshell/application/addoncalls.h"
#include "host/vshell/gallery/gallerylook.h"

using standin::FontTable;
using ThemeItem = VxGalleryModelThemeFontItem;

namespace {

const char *const kOfficialFonts[] = {"方正小标宋_GBK", "方正仿宋_GBK", "方正公文黑体", "方正楷体_GBK"};

// The sort in fill and the merge in insertFonts must share this order, or the merge would misplace
// names.
bool sortsBefore(const QString &first, const QString &second)
{
    return QString::localeAwareCompare(first, second) < 0;
}

} // namespace

ClassicFontList::ClassicFontList(VGalleryAbstractModel *model)
    : m_model(model)
    , m_initialPrivateFonts(FontTable::instance()->privateFamilies())
{
    m_recentTitle = insertTitle(model->count(), gallery::kRecentTitle);
    m_recentTitle->setVisible(false);
    m_recentSplit = insertSplit(model->count());

    m_themeTitle = insertTitle(model->count(), gallery::kThemeTitle);
    m_foldButton = new VGalleryModelButtonItem({}, model, {}, VGalleryModelButtonItem::IconButton);
    m_foldButton->setSelectable(false);
    m_foldButton->setInExpandingRight(true);
    model->addElement(m_foldButton);
    for (const int script : {ThemeItem::Latin, ThemeItem::EastAsian}) {
        for (const int role : {ThemeItem::Headings, ThemeItem::Body}) {
            m_themeRows.append(new ThemeItem(model, role, script));
            m_themeRows.last()->setFixed(true);
            model->addElement(m_themeRows.last());
        }
    }
    m_themeSplit = insertSplit(model->count());
    m_allFontsTitle = insertTitle(model->count(), gallery::kAllFontsTitle);

    // This class is no QObject, so the button serves as context. The lambda still uses the list,
    // which therefore has to exist as long as the button can be clicked.
    QObject::connect(m_foldButton, &VGalleryModelAbstractItem::clicked, m_foldButton, [this] {
        m_themeFolded = !m_themeFolded;
        updateThemeRows();
    });
}

void ClassicFontList::fill()
{
    // From here on fontItem creates no rows: a font without one is simply not listed.
    m_filled = true;
    // The flag starts out true, so the first call builds the list; later calls return here until
    // markStale.
    if (!std::exchange(m_stale, false))
        return;
    // Comes before the search for missing names: the set includes rows that fontItem or the add-on
    // made earlier, so these are not added twice.
    const QSet<QString> listed = dropUninstalledFonts();
    QStringList missing;
    for (const QString &name : FontTable::instance()->families()) {
        if (!listed.contains(name))
            missing.append(name);
    }
    std::sort(missing.begin(), missing.end(), sortsBefore);

    // Unless they are mixed in, cloud fonts come first.
    const auto systemFonts =
        std::stable_partition(missing.begin(), missing.end(), [this](const QString &name) {
            // With shuffle on this is false for every name, so cloudCount is 0 and insertFonts
            // merges them all.
            return !m_shuffle && FontTable::instance()->isPrivate(name);
        });
    // If A and C are cloud fonts and B is not, the names A, B, C become A, C, B and the count is
    // 2. The partition is stable, so both parts remain sorted.
    const int cloudCount = int(systemFonts - missing.begin());
    int top = m_model->indexOf(m_allFontsTitle) + 1;
    // Rows of other kinds directly below the heading keep their place above the cloud fonts.
    while (m_model->element(top) && !qobject_cast<VxGalleryModelFontItem *>(m_model->element(top)))
        ++top;
    for (int index = 0; index < cloudCount; ++index)
        m_model->insertElement(top + index, createFontItem(missing.at(index)));
    insertFonts(missing.mid(cloudCount));
}

VxGalleryModelFontItem *ClassicFontList::fontItem(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    // Starting at this heading leaves out the copies in the blocks above it.
    VxGalleryModelFontItem *item = findFontItem(name, m_model->indexOf(m_allFontsTitle));
    if (item || m_filled)
        return item;
    const FontTable *table = FontTable::instance();
    // A private font that arrived after construction gets no row here; it has to wait for fill or
    // the add-on.
    if (!table->contains(name) || (table->isPrivate(name) && !m_initialPrivateFonts.contains(name)))
        return nullptr;
    item = createFontItem(name);
    m_model->addElement(item);
    return item;
}

VxGalleryModelFontItem *ClassicFontList::findFontItem(const QString &name, int from) const
{
    for (int index = from; index < m_model->count(); ++index) {
        VGalleryModelAbstractItem *item = m_model->element(index);
        // A theme row may carry the same name but stands for a role in the theme, so it is no
        // match. A heading with this text fails the cast below.
        if (item->text() != name || qobject_cast<ThemeItem *>(item))
            continue;
        if (auto *font = qobject_cast<VxGalleryModelFontItem *>(item))
            return font;
    }
    return nullptr;
}

void ClassicFontList::showRecentFonts(const QStringList &names)
{
    replaceCopies(m_recentTitle, m_recentSplit, names);
    // Needs at least one row between heading and split. With the heading at 0 and the split at 1,
    // 1 > 1 is false and the heading is hidden, as when none of the names is installed.
    m_recentTitle->setVisible(m_model->indexOf(m_recentSplit) > m_model->indexOf(m_recentTitle) + 1);
    updateSplits();
}

void ClassicFontList::setThemeFonts(const FontCommand::ThemeFonts &fonts)
{
    // Must match the order in which the constructor made the rows: Latin before East Asian, and
    // headings before body within each.
    const QString names[] = {fonts.headingLatin, fonts.bodyLatin, fonts.headingEastAsian,
                             fonts.bodyEastAsian};
    for (int index = 0; index < m_themeRows.size(); ++index)
        m_themeRows.at(index)->setText(names[index]);
    updateThemeRows();
}

void ClassicFontList::setOfficialMode(bool official)
{
    if (official == isOfficialMode())
        return;
    if (official) {
        // The title is then inserted at the split's index and pushes it down. With the theme
        // heading at 5, the title ends up at 5, the split at 6 and the theme heading at 7.
        m_officialSplit = insertSplit(m_model->indexOf(m_themeTitle));
        m_officialTitle = insertTitle(m_model->indexOf(m_officialSplit), gallery::kOfficialTitle);
        return;
    }
    // The copies go first, while title and split still mark the block. Clearing the pointers
    // afterwards is what makes isOfficialMode false.
    replaceCopies(m_officialTitle, m_officialSplit, {});
    m_model->removeElement(std::exchange(m_officialTitle, nullptr));
    m_model->removeElement(std::exchange(m_officialSplit, nullptr));
}

QStringList ClassicFontList::updateOfficialFonts()
{
    QStringList present;
    QStringList absent;
    for (const char *name : kOfficialFonts)
        (FontTable::instance()->contains(name) ? present : absent).append(name);
    // Outside official mode there is no block to fill, but the absent names are still returned.
    if (isOfficialMode())
        replaceCopies(m_officialTitle, m_officialSplit, present);
    return absent;
}

void ClassicFontList::updateSplits()
{
    // The add-on adds split rows and hides headings of its own, so this goes by what is visible.
    const int end = m_model->indexOf(m_allFontsTitle);
    // True when the nearest visible row above is not a split. After a visible font row the recent
    // split is shown and sets this to false, so the next split is hidden unless something visible
    // lies between them.
    bool blockAbove = false;
    for (int index = 0; index < end; ++index) {
        VGalleryModelAbstractItem *item = m_model->element(index);
        // Outside official mode m_officialSplit is null and matches no row.
        if (item == m_recentSplit || item == m_officialSplit || item == m_themeSplit)
            item->setVisible(blockAbove);
        if (item->isVisible())
            blockAbove = !qobject_cast<VxGalleryModelSplitTitleItem *>(item);
    }
}

VGalleryModelTitleItem *ClassicFontList::insertTitle(int index, const char *text)
{
    auto *title = new VxGalleryModelFontTitleItem(text, m_model);
    title->setFixed(true);
    m_model->insertElement(index, title);
    return title;
}

VGalleryModelAbstractItem *ClassicFontList::insertSplit(int index)
{
    auto *split = new VxGalleryModelSplitTitleItem(m_model);
    split->setFixed(true);
    m_model->insertElement(index, split);
    return split;
}

VxGalleryModelFontItem *ClassicFontList::createFontItem(const QString &name) const
{
    FontTable *table = FontTable::instance();
    if (!table->isPrivate(name))
        return new VxGalleryModelFontItem(name, m_model);

    const VFontFamilyInfo *record = table->familyInfo(table->indexOf(name));
    // Without a record in the font table the font is taken as not OpenType.
    const bool openType = record && (record->metricFlags & VFontFamilyInfo::kPostScriptOutlines);
    VxGalleryModelFontItem *item = nullptr;
    // The add-on may supply its own kind of row for a private font. If item is still null
    // afterwards, the host makes one.
    addon::call(addon::bridge(), "createOnlineFontItem", name, openType, false, m_model,
                VxApplication::instance(), item);
    return item ? item : new VxGalleryModelFontItem(name, m_model, openType, true);
}

// The copies go directly below the heading and its buttons; other rows of the block stay.
void ClassicFontList::replaceCopies(const VGalleryModelAbstractItem *title,
                                    const VGalleryModelAbstractItem *split, const QStringList &names)
{
    int position = m_model->indexOf(title) + 1;
    // Goes upwards from the split, so a removal does not shift the rows still to be checked.
    for (int index = m_model->indexOf(split) - 1; index >= position; --index) {
        if (m_model->element(index)->property(VGalleryComboBox::VGALLERY_COMBOX_COMPLETE).toBool())
            m_model->removeElement(index);
    }
    while (m_model->element(position)->isInExpandingRight())
        ++position;
    for (const QString &name : names) {
        // Before fill this may add a row to the model, but at its end, below this block, so
        // position stays right.
        const VxGalleryModelFontItem *original = fontItem(name);
        // Names without a row and fonts not yet downloaded are left out, so there may be fewer
        // copies than names.
        if (!original || !original->isDownloaded())
            continue;
        VGalleryModelAbstractItem *copy = original->clone(m_model);
        // Marks the row as a copy, by which the next call finds and removes it.
        copy->setProperty(VGalleryComboBox::VGALLERY_COMBOX_COMPLETE, true);
        copy->setFixed(true);
        m_model->insertElement(position++, copy);
    }
}

// Returns the names that stay listed.
QSet<QString> ClassicFontList::dropUninstalledFonts()
{
    QSet<QString> listed;
    const int first = m_model->indexOf(m_allFontsTitle) + 1;
    // Runs backwards because each removal moves the rows after it.
    for (int index = m_model->count() - 1; index >= first; --index) {
        const auto *item = qobject_cast<VxGalleryModelFontItem *>(m_model->element(index));
        if (!item)
            continue;
        // Fixed rows and fonts still to be downloaded stay even if the font table lacks them, and
        // count as listed.
        if (item->isFixed() || !item->isDownloaded() || FontTable::instance()->contains(item->text()))
            listed.insert(item->text());
        else
            m_model->removeElement(index);
    }
    return listed;
}

// Merges the names into the rows in one pass. Cloud fonts that are kept on top do not count for the order.
void ClassicFontList::insertFonts(const QStringList &sortedNames)
{
    int position = m_model->indexOf(m_allFontsTitle) + 1;
    for (const QString &name : sortedNames) {
        for (; position < m_model->count(); ++position) {
            const auto *item = qobject_cast<VxGalleryModelFontItem *>(m_model->element(position));
            // Stops at the first row that sorts after the name. With rows B and D and the names A,
            // C, E, A goes before B, C before D, and E finds no such row and goes to the end.
            if (item && (m_shuffle || !item->isPrivate()) && sortsBefore(name, item->text()))
                break;
        }
        // Going on behind the new row is enough because the names come sorted; an unsorted list
        // would end up out of order.
        m_model->insertElement(position++, createFontItem(name));
    }
}

void ClassicFontList::updateThemeRows()
{
    bool hasTheme = false;
    for (ThemeItem *row : qAsConst(m_themeRows)) {
        // Looks at the text and not at visibility, so the heading and its button stay while the
        // rows are folded and can be unfolded again.
        hasTheme |= !row->text().isEmpty();
        row->setVisible(!m_themeFolded && !row->text().isEmpty());
    }
    m_themeTitle->setVisible(hasTheme);
    m_foldButton->setVisible(hasTheme);
    m_foldButton->setIcon(VDrawHelper::loadIcon(m_themeFolded ? "themeFontExpansion" : "themeFontCollapse"));
    m_foldButton->setDetail(m_themeFolded ? tr("Show theme fonts") : tr("Hide theme fonts"));
    // Has to come last, as it reads the visibility set above.
    updateSplits();
}
