/*
 * Sends the usage events of a font row: hover and click on the row itself, display and click of
 * its download and pin buttons. Each report method gathers fields and hands them, with the row, to
 * the reporting function for that kind of event. What a hover or click on the row says depends on
 * where the row sits: a FontRowSection among its ancestors is looked for first, and a
 * FontRowSearchPage only without one. Those two reports send nothing for a row without a handle. A
 * click also leaves marks on the panel or page and on the row.
 */
#include "foundation/account.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

namespace {

// The fields that the AI section leaves on its rows, and the properties that hold them.
constexpr std::pair<const char *, const char *> kRecommendationFields[] = {
    {"tab_name", "scene"},
    {"document_id", "document_id"},
    {"keyword", "keyword"},
    {"recall_score", "recall_score"},
};

EventFields downloadButtonFields(const char *eventId)
{
    return {{"event_id", eventId},
            {"page_name", "menulist"},
            {"module_name", "button"},
            {"element_name", "icon_download_btn"},
            {"element_type", "button"}};
}

QString pinElementName(bool pin)
{
    return pin ? "top_btn" : "cancel_top_btn";
}

// Without a current controller the key is left out, so a missing count is not the same as a count
// of 0.
void addPinnedCount(EventFields &fields, const char *key)
{
    if (const FontRowController *controller = FontRowController::current())
        fields[key] = QString::number(controller->pinnedFontCount());
}

void addListFields(EventFields &fields, const char *eventId)
{
    fields.insert({{"event_id", eventId},
                   {"module_name", "resource_list"},
                   {"element_name", "resource"},
                   {"element_type", "resource"}});
    addPinnedCount(fields, "top_number");
}

// The caller passes one event id for the menu list and one for the other box, as the two places
// count separately. belong_list is also set by fontFields(), so the order in which the two are
// added to the fields matters.
void addSearchFields(EventFields &fields, const FontRowSearchPage *page, const char *menuListEventId,
                     const char *boxEventId)
{
    fields.insert({{"event_id", page->isInMenuList() ? menuListEventId : boxEventId},
                   {"page_name", page->pageName()},
                   {"module_name", "resource_list"},
                   {"element_type", "module"},
                   {"resource_cnt", QString::number(page->resultCount())},
                   {"search_id", page->searchId()},
                   {"search_type", "zdsearch"},
                   {"keyword", page->keyword()},
                   {"belong_list", page->isSearching() ? "search_result" : "search_nullhot"}});
}

} // namespace

void VOlfGalleryModelItem::reportDownloadButtonClick() const
{
    reportFontClick(downloadButtonFields("49486"), this);
}

void VOlfGalleryModelItem::reportDownloadButtonDisplay() const
{
    reportFontDisplay(downloadButtonFields("49485"), this);
}

void VOlfGalleryModelItem::reportPinDisplay() const
{
    if (!hasPinButton())
        return;
    // The event names what a click would do, not the present state: an Unpinned row shows the
    // button that pins, hence 47098 with top_btn, and a Pinned one 47101 with cancel_top_btn.
    const bool pin = m_pinState == Unpinned;
    EventFields fields{{"event_id", pin ? "47098" : "47101"}, {"element_name", pinElementName(pin)}};
    addResourceFields(fields);
    reportFontDisplay(fields, this);
}

void VOlfGalleryModelItem::reportPinClick(bool pin) const
{
    // The refusal here and the pinned count below are read during this call, so moving the call to
    // the other side of the pinning itself can change what is reported.
    EventFields fields{{"event_id", pin ? "47099" : "47102"},
                       {"element_name", pinElementName(pin)},
                       {"status", isPinRefused() ? "fail" : "success"}};
    addResourceFields(fields);
    addPinnedCount(fields, "number");
    reportFontClick(fields, this);
}

// Has to run before the click is carried out, since the click may close the drop-down;
// VOlfGalleryView::navigate() keeps that order for Return. A row under neither a section nor a
// search page still reports, with just the fields of addClickResourceFields().
void VOlfGalleryModelItem::reportClick(bool byMouse)
{
    if (!fontRowHandleOf(this))
        return;
    EventFields fields;
    addClickResourceFields(fields, true);
    const QString selectionMethod = byMouse ? "mouse_click" : "enter";

    if (const auto *section = nearestAncestor<FontRowSection>(this)) {
        if (auto *panel = nearestAncestor<FontRowPanel>(this))
            panel->setCloseMethodSelectFont();
        addSectionFields(fields, section);
        // A font set has its own event, which carries no selection_method and no pinned count.
        if (section->isFontSet()) {
            addFontSetFields(fields, section);
        } else {
            addListFields(fields, "16132");
            fields["selection_method"] = selectionMethod;
        }
    } else if (auto *page = nearestAncestor<FontRowSearchPage>(this)) {
        page->setCloseBySelectFont();
        addSearchFields(fields, page, "47127", "47138");
        fields["selection_method"] = selectionMethod;
    }
    reportFontClick(fields, this);
    setProperty("ItemClickByMouse", byMouse);
}

void VOlfGalleryModelItem::reportHover() const
{
    if (!fontRowHandleOf(this))
        return;
    EventFields fields;
    // False leaves out the action, and so a mere hover does not make downloadKey() create a key.
    addClickResourceFields(fields, false);

    if (const auto *section = nearestAncestor<FontRowSection>(this)) {
        if (section->isFontSet())
            return;
        addSectionFields(fields, section);
        addListFields(fields, "16131");
    } else if (const auto *page = nearestAncestor<FontRowSearchPage>(this)) {
        addSearchFields(fields, page, "47126", "47137");
    }
    reportFontHover(fields, this);
}

// What every event about the font says.
EventFields VOlfGalleryModelItem::fontFields() const
{
    // recommend_id is made on first use, so a uuid given by setResourceUuid() after the first
    // report would split the row's events between two ids.
    EventFields fields{
        {"resource_type", "fonts"},       {"file_type", "1"},       {"resource_id", m_font.id},
        {"resource_name", m_font.name},   {"rid", m_font.rid},      {"resource_key", m_font.resourceKey},
        {"recommend_id", resourceUuid()}, {"policy", m_font.policy}};
    if (const FontRowHandle *handle = fontRowHandleOf(this))
        fields["belong_list"] = handle->belongListOf(this);
    return fields;
}

void VOlfGalleryModelItem::addResourceFields(EventFields &fields) const
{
    fields.insert(fontFields());
    fields.insert({{"module_name", "resource_list"}, {"element_type", "button"}});
    if (const FontRowHandle *handle = fontRowHandleOf(this))
        fields["page_name"] = handle->pageName();
}

void VOlfGalleryModelItem::addClickResourceFields(EventFields &fields, bool withAction) const
{
    fields.insert(fontFields());
    // The digit is appended as text: the id 123 gives 1231.
    fields["resource_uuid"] = m_font.id + "1";
    if (!withAction)
        return;
    // The login is tested first, so a logged-out user reports login even for an installed font.
    // Only a download carries a key.
    if (!isLoggedIn())
        fields["act"] = "login";
    else if (m_font.isInstalled)
        fields["act"] = "use";
    else
        fields.insert({{"act", "download"}, {"download_key", downloadKey()}});
}

// Needs a row with a handle, which is used here unchecked; both callers return early without one.
// A property that was never set reads as an empty string, so its field is still sent, but empty.
void VOlfGalleryModelItem::addSectionFields(EventFields &fields, const FontRowSection *section) const
{
    fields["page_name"] = fontRowHandleOf(this)->pageName();
    for (const auto &[field, propertyName] : kRecommendationFields)
        fields[field] = property(propertyName).toString();
    fields["fallback_recommend_source"] =
        dynamic_cast<const QObject *>(section)->property("fallback_recommend_source").toString();
}

void VOlfGalleryModelItem::addFontSetFields(EventFields &fields, const FontRowSection *section) const
{
    fields.insert({{"event_id", "47077"},
                   {"module_name", "fontset"},
                   {"element_name", "fontset_resource"},
                   {"element_type", "resource"},
                   {"first_cat_name", section->title()}});
    // Only a section without a name sends its position, which counts from 1 and is 0 outside the
    // side panel.
    if (section->name().isEmpty())
        fields["sort"] = QString::number(fontSetPosition(section->title()));
    fontRowHandleOf(this)->addFontsSetSortFields(fields, section->title());
}
