// The usage events of a section.

#include "foundation/usage/fontevents.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/sections/volfcomponentview.h"

namespace {

constexpr char kOwnFontSetsKey[] = "FontSetsView";

// Maps a section to its toggle event. Neither id follows from the other: ViewOnline collapses with
// 15847 and expands with 15848, while ViewPin collapses with 47109 and expands with 47108.
constexpr struct
{
    const char *section;
    const char *collapseId;
    const char *collapseElement;
    const char *expandId;
    const char *expandElement;
} kToggleEvents[] = {
    {"ViewOnline", "15847", "cloudfont_packup_btn", "15848", "cloudfont_uppackup_btn"},
    {"ViewTheme", "15854", "theme_packup_btn", "15855", "theme_uppackup_btn"},
    {"ViewPin", "47109", "top_packup_btn", "47108", "top_uppackup_btn"},
    {"ViewRecent", "47111", "recent_packup_btn", "47110", "recent_uppackup_btn"},
    {"ViewAll", "47113", "all_packup_btn", "47112", "all_uppackup_btn"},
    {kOwnFontSetsKey, "47115", "fontset_packup_btn", "47114", "fontset_uppackup_btn"},
};

EventFields buttonFields()
{
    return {{"page_name", "menulist"}, {"module_name", "button"}, {"element_type", "button"}};
}

// Looks the section up by name in kToggleEvents and sends the click. A name that is not in the
// table still sends the button fields, but without event_id and element_name.
void reportToggle(const VOlfComponentView *section, bool expanded)
{
    EventFields fields = buttonFields();
    QString key = section->name();
    // Named font sets share the last row of the table and are told apart by their title. Expanding
    // one gives 47114 and fontset_uppackup_btn, whatever its own name is.
    if (section->isFontSet() && !key.isEmpty()) {
        key = kOwnFontSetsKey;
        fields["first_cat_name"] = section->title();
    }
    for (const auto &event : kToggleEvents) {
        if (key == QLatin1String(event.section)) {
            fields["event_id"] = expanded ? event.expandId : event.collapseId;
            fields["element_name"] = expanded ? event.expandElement : event.collapseElement;
        }
    }
    reportFontClick(fields, section);
}

// Needs at least one gathered row, since rows.first is read without a test. Ids and names cover
// the gathered rows, while resource_key and policy come from the first row alone.
EventFields resourceFields(const ShownRows &rows)
{
    return {{"page_name", "menulist"},
            {"element_type", "resource"},
            {"resource_type", "fonts"},
            {"file_type", "1"},
            {"rid", rows.rids.text()},
            {"resource_id", rows.ids.text()},
            {"resource_name", rows.names.text()},
            {"resource_key", rows.first->resourceKey},
            {"policy", rows.first->policy}};
}

EventFields fontSetFields(const VOlfComponentView *section)
{
    EventFields fields{{"event_id", "47076"},
                       {"module_name", "fontset"},
                       {"element_name", "fontset_resource"},
                       {"first_cat_name", section->title()},
                       {"belong_list", section->fontSetBelongList()}};
    // Only a font set without a name reports its position.
    if (section->name().isEmpty())
        fields["sort"] = QString::number(section->fontSetPosition());
    return fields;
}

EventFields listFields(const VOlfComponentView *section, const FontRowHandle &handle, const ShownRows &rows)
{
    return {{"event_id", "15836"},
            {"module_name", "resource_list"},
            {"element_name", "resource"},
            {"belong_list", handle.belongListOf(section)},
            {"top_number", QString::number(FontRowController::current()->pinnedFontCount())},
            {"resource_uuid", rows.uuids.text()},
            {"recommend_id", rows.recommendId},
            {"tab_name", rows.scene},
            {"document_id", rows.documentId},
            {"keyword", rows.keyword},
            {"recall_score", rows.recallScores.text()},
            {"fallback_recommend_source", section->property("fallback_recommend_source").toString()}};
}

} // namespace

// Sends up to two events: the section as a module, if it has a name and a row handle, then its
// resources. The first does not ask whether the section is visible; the second does.
void VOlfComponentView::reportDisplay() const
{
    const FontRowHandle *handle = fontRowHandleOf(this);
    if (handle && !m_name.isEmpty()) {
        reportFontDisplay({{"event_id", "15835"},
                           {"page_name", "menulist"},
                           {"module_name", "resource_list"},
                           {"element_type", "module"},
                           {"belong_list", handle->belongListOf(this)}},
                          this);
    }
    reportResourcesDisplay();
}

// Reads the row pool if there is one and the gallery model otherwise, so without a pool the model
// must be set. The result stays in m_shownRows for reportResourcesDisplay.
void VOlfComponentView::gatherShownRows() const
{
    if (m_rowPool)
        m_shownRows.follow(*m_rowPool);
    else
        m_shownRows.follow(*m_galleryModel);
}

void VOlfComponentView::reportResourcesDisplay() const
{
    // A hidden section gets a null handle, so the test below covers both cases. A font set is
    // reported even when collapsed, another section only when expanded.
    const FontRowHandle *handle = isVisible() ? fontRowHandleOf(this) : nullptr;
    if (!handle || !(isFontSet() || isExpanded()))
        return;
    gatherShownRows();
    // The field builders below read the first row, so an empty section has to stop here.
    if (!m_shownRows.first)
        return;

    EventFields fields = resourceFields(m_shownRows);
    // The two sets of fields have no key in common, so the merge overwrites nothing.
    fields.insert(isFontSet() ? fontSetFields(this) : listFields(this, *handle, m_shownRows));
    handle->addFontsSetSortFields(fields, title());
    reportFontDisplay(fields, this);
}

// ViewOnline reports its tags as 49490 with scene_tab; a tag in a section of another name counts
// as 47120 with all_tab.
void VOlfComponentView::reportTagClick(const QString &tag) const
{
    const bool isScene = m_name == QLatin1String("ViewOnline");
    EventFields fields = buttonFields();
    fields.insert({{"event_id", isScene ? "49490" : "47120"},
                   {"element_name", isScene ? "scene_tab" : "all_tab"},
                   {"tab_name", tag}});
    reportFontClick(fields, this);
}

void VOlfComponentView::reportCollapse() const
{
    reportToggle(this, false);
}

void VOlfComponentView::reportExpand() const
{
    reportToggle(this, true);
}
