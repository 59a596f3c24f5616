/*
 * Turns what happens on the search page into usage events. Small builders put together the fields
 * that events share, the report functions add their own and hand them to the senders of the font
 * events. Everything is read from the page, the model or the title at the moment of the call, so a
 * report has to be made while they still hold the state it describes. Displays of fonts, whether
 * of the whole page or of newly added rows, end in reportResourceList().
 */
#include "search/results/searchusage.h"

#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/hostobjects.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "search/results/searchrows.h"
#include "search/results/volfontsearchnativewidget.h"
#include "search/results/volfsearchfontgallerymodel.h"

#include <cstring>

using Model = VOlfSearchFontGalleryModel;
using Page = VOlFontSearchNativeWidget;

namespace {

// The same event has a different id in each of the two places where a search page can stand;
// pageFields() picks one by isInMenuList().
struct EventIds
{
    const char *inMenuList;
    const char *inComboBox;
};

constexpr EventIds kPageDisplay{"47121", "47132"};
constexpr EventIds kPageStay{"47122", "47133"};
constexpr EventIds kPageLoad{"47123", "47134"};
constexpr EventIds kPageScroll{"47124", "47135"};
constexpr EventIds kResourceList{"47125", "47136"};

// Ties an event to the search that it belongs to; the page, link and search click events all build
// on it.
EventFields searchFields(const Page *page)
{
    return {{"search_id", page->searchId()}, {"search_type", "zdsearch"}, {"keyword", page->keyword()}};
}

EventFields pageFields(const Page *page, const EventIds &ids)
{
    EventFields fields = searchFields(page);
    fields.insert({{"event_id", page->isInMenuList() ? ids.inMenuList : ids.inComboBox},
                   {"page_name", page->pageName()},
                   {"element_type", "page"},
                   {"belong_list", page->isSearching() ? "search_result" : "search_nullhot"}});
    return fields;
}

EventFields searchBoxFields(const Page *page, const char *eventId, const char *element, const char *type)
{
    // The page name follows the keyword: with none typed yet, the event counts as one of the menu
    // list.
    return {{"event_id", eventId},
            {"page_name", page->keyword().isEmpty() ? "menulist" : "search_page"},
            {"module_name", "search"},
            {"element_name", element},
            {"element_type", type}};
}

// The link either folds the local section up or unfolds it.
EventFields localLinkFields(const Page *page, const char *eventId, bool folds)
{
    EventFields fields = searchFields(page);
    fields.insert({{"event_id", eventId},
                   {"page_name", "search_page"},
                   {"module_name", "button"},
                   {"element_name", folds ? "local_packup_btn" : "local_uppackup_btn"},
                   {"element_type", "button"}});
    return fields;
}

// One letter may list thousands of fonts: the text is made at its full length once.
QString joined(const QVector<const PlumeFont *> &fonts, QString PlumeFont::*member)
{
    // One more per font for the semicolon. The names "ab" and "c" reserve 5, are joined to "ab;c;"
    // and lose the last semicolon.
    int length = 0;
    for (const PlumeFont *font : fonts)
        length += (font->*member).size() + 1;
    QString text;
    text.reserve(length);
    // An empty value still gets its semicolon, so "a", "" and "c" give "a;;c". That keeps the nth
    // entry of the ids, the names and the payment types on the same font.
    for (const PlumeFont *font : fonts)
        text.append(font->*member).append(';');
    text.chop(1);
    return text;
}

QString firstNonEmpty(const QVector<const PlumeFont *> &fonts, QString PlumeFont::*member)
{
    for (const PlumeFont *font : fonts) {
        if (!(font->*member).isEmpty())
            return font->*member;
    }
    return {};
}

QString paymentTypes(const QVector<const PlumeFont *> &fonts)
{
    QString text;
    // Room for the longer of the two words for each font, so the text does not grow while it is
    // filled.
    text.reserve(int(std::strlen("free;")) * fonts.size());
    for (const PlumeFont *font : fonts) {
        // Local fonts count as free; every other type but Free is reported as paid.
        const bool free = font->type == PlumeFont::Local || font->type == PlumeFont::Free;
        text.append(QLatin1String(free ? "free;" : "pay;"));
    }
    text.chop(1);
    return text;
}

void reportResourceList(const Page *page, const QVector<const PlumeFont *> &fonts,
                        const VOlfGalleryModelItem *firstRow)
{
    // Without a font there is nothing to list, and without a first row there is no recommend_id to
    // read.
    if (fonts.isEmpty() || !firstRow)
        return;
    EventFields fields = pageFields(page, kResourceList);
    // The element type is named again here, after pageFields() has set it to "page". The count is
    // the page's result count, which need not be the number of fonts listed in this event.
    fields.insert({{"module_name", "resource_list"},
                   {"element_type", "module"},
                   {"file_type", "1"},
                   {"resource_type", "fonts"},
                   {"resource_cnt", QString::number(page->resultCount())},
                   {"rid", joined(fonts, &PlumeFont::rid)},
                   {"resource_key", firstNonEmpty(fonts, &PlumeFont::resourceKey)},
                   {"resource_id", joined(fonts, &PlumeFont::id)},
                   {"resource_name", joined(fonts, &PlumeFont::name)},
                   {"payment_type", paymentTypes(fonts)},
                   {"recommend_id", firstRow->resourceUuid()},
                   {"policy", firstNonEmpty(fonts, &PlumeFont::policy)}});
    reportFontDisplay(fields, page);
}

} // namespace

void reportSearchBarClick(const Page *page)
{
    reportFontClick(searchBoxFields(page, "47064", "search_bar", "search_bar"), page);
}

void reportSearchClick(const Page *page)
{
    EventFields fields = searchBoxFields(page, "47065", "search", "button");
    fields.insert(searchFields(page));
    fields.insert("act", "search");
    reportFontClick(fields, page);
}

void reportClearClick(const Page *page)
{
    // Call this while the page still has its keyword: both the keyword field and the page name are
    // taken from it.
    EventFields fields = searchBoxFields(page, "47066", "clear", "button");
    fields.insert("keyword", page->keyword());
    reportFontClick(fields, page);
}

void reportLocalTitleClick(const VOlfExpandableTitleModelItem *title)
{
    // The title has already turned when this runs. If it was expanded, it is now folded, so the
    // link that was clicked is the one that folds.
    const bool folded = !title->isExpanded();
    if (const Page *page = nearestAncestor<Page>(title))
        reportFontClick(localLinkFields(page, folded ? "47129" : "47131", folded), title);
}

void reportPageDisplay(const Page *page, const Model *model, bool withFonts)
{
    EventFields fields = pageFields(page, kPageDisplay);
    if (isWriterApp()) {
        // Only whether something is selected is reported, not the text; a selection of nothing but
        // blanks counts as none.
        const bool hasSelection = !documentSelectedText(activeDocumentOf(page)).trimmed().isEmpty();
        fields.insert("selection_context", hasSelection ? "true" : "false");
    }
    reportFontDisplay(fields, page);

    if (const VOlfExpandableTitleModelItem *title = model->expandableTitle()) {
        // Unlike in the click report, the title is at rest here: an expanded one shows the link
        // that folds it.
        const bool expanded = title->isExpanded();
        reportFontDisplay(localLinkFields(page, expanded ? "47128" : "47130", expanded), page);
    }
    if (withFonts)
        reportResourceList(page, model->listedFonts(), model->itemAt(model->firstNavigableIndex()));
}

void reportFetchedFonts(const Page *page, const Model *model, int addedRows)
{
    QVector<const PlumeFont *> fonts;
    const VOlfGalleryModelItem *firstRow = nullptr;
    // Walks up from the end until enough font rows are found. Rows without a font give null and
    // are not counted. With the rows A, B, a line, C and D and two added, it takes D, then C.
    for (int index = model->count() - 1; index >= 0 && fonts.size() < addedRows; --index) {
        if (const VOlfGalleryModelItem *row = model->itemAt(index)) {
            // Prepending restores the order of the list, C before D, and the last row taken is the
            // first on screen, whose resourceUuid() goes into the event.
            fonts.prepend(row->fontData());
            firstRow = row;
        }
    }
    reportResourceList(page, fonts, firstRow);
}

void reportLoad(const Page *page, quint32 durationMs)
{
    reportFontLoad(pageFields(page, kPageLoad), durationMs, page);
}

void reportScroll(const Page *page, int scrollNumber, bool byKey)
{
    EventFields fields = pageFields(page, kPageScroll);
    fields.insert({{"scroll_number", QString::number(scrollNumber)}, {"method", byKey ? "key" : "mouse"}});
    reportFontScroll(fields, page);
}

void reportPageClose(const Page *page, const QString &closeMethod, quint32 durationMs)
{
    EventFields fields = pageFields(page, kPageStay);
    fields.insert("close_method", closeMethod);
    reportFontStay(fields, durationMs, page);
}
