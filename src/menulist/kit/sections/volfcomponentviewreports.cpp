// The usage events of a section.

#include "foundation/usage/fontevents.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/sections/volfcomponentview.h"

namespace {

using Row = VOlfGalleryModelItem;
using Rows = QVector<const Row *>;

// The lookup key that named font sets use in place of their own name.
constexpr char kOwnFontSetsKey[] = "FontSetsView";

// One row for each kind of section, with the texts sent when it collapses and when it expands. The
// order of the ids differs between rows: ViewTheme collapses with the lower one, 15854, and
// ViewAll with the higher one, 47113.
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

// Starts from the common button fields and adds the id and element of the matching row. Without a
// match, as for a font set with an empty name, the click goes out without those two fields.
void reportToggle(const VOlfComponentView *section, bool expanded)
{
    EventFields fields = buttonFields();
    QString key = section->name();
    if (section->isFontSet() && !key.isEmpty()) {
        key = kOwnFontSetsKey;
        fields["first_cat_name"] = section->title();
    }
    // The section names in the table differ from each other, so at most one row matches although
    // the loop runs to the end.
    for (const auto &event : kToggleEvents) {
        if (key == QLatin1String(event.section)) {
            fields["event_id"] = expanded ? event.expandId : event.collapseId;
            fields["element_name"] = expanded ? event.expandElement : event.collapseElement;
        }
    }
    reportFontClick(fields, section);
}

// Keeps the order of the model and skips null items. The result points to the model's own items,
// so use it at once and do not store it.
Rows visibleRows(const VOlfGalleryModel &model)
{
    Rows rows;
    rows.reserve(model.count());
    for (int index = 0; index < model.count(); ++index) {
        const Row *row = model.itemAt(index);
        if (row && row->isVisible())
            rows.append(row);
    }
    return rows;
}

// Joins one value per row with semicolons. An empty value keeps its place: "7", "" and "9" give
// "7;;9", so the same position in rid, resource_id and resource_name means the same row.
template <typename TextOfRow>
QString joined(const Rows &rows, TextOfRow textOf)
{
    QString text;
    for (const Row *row : rows)
        text.append(textOf(row)).append(QLatin1Char(';'));
    // Drops the semicolon after the last value. With no rows the text is empty, and chop leaves it
    // so.
    text.chop(1);
    return text;
}

// Asking for a property by name is slow, and the thousands of local rows have none.
QString propertyText(const Row *row, const char *name)
{
    // A row that has some dynamic property but not this one yields an invalid QVariant, which also
    // becomes an empty text.
    return row->dynamicPropertyNames().isEmpty() ? QString() : row->property(name).toString();
}

// Searches in row order, so the value may come from a later row than the first. Empty if no row
// has one.
QString firstNonEmptyProperty(const Rows &rows, const char *name)
{
    for (const Row *row : rows) {
        const QString text = propertyText(row, name);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// Appends the digit 1 as text, not as a sum: id "57" gives "571", and an empty id gives "1".
QString resourceUuidOf(const Row *row)
{
    const QString &id = row->fontData()->id;
    return id.isEmpty() ? QStringLiteral("1") : id + '1';
}

// Needs a non-empty list because of rows.first(). The first row alone supplies resource_key and
// policy.
EventFields resourceFields(const Rows &rows)
{
    return {{"page_name", "menulist"},
            {"element_type", "resource"},
            {"resource_type", "fonts"},
            {"file_type", "1"},
            {"rid", joined(rows, [](const Row *row) { return row->fontData()->rid; })},
            {"resource_id", joined(rows, [](const Row *row) { return row->fontData()->id; })},
            {"resource_name", joined(rows, [](const Row *row) { return row->fontName(); })},
            {"resource_key", rows.first()->fontData()->resourceKey},
            {"policy", rows.first()->fontData()->policy}};
}

// The part of the resource event that is special to font sets. Only one without a name adds its
// position as sort.
EventFields fontSetFields(const VOlfComponentView *section)
{
    EventFields fields{{"event_id", "47076"},
                       {"module_name", "fontset"},
                       {"element_name", "fontset_resource"},
                       {"first_cat_name", section->title()},
                       {"belong_list", section->fontSetBelongList()}};
    if (section->name().isEmpty())
        fields["sort"] = QString::number(section->fontSetPosition());
    return fields;
}

// The part of the resource event for sections that are not font sets. recommend_id is the first
// row's resourceUuid(), whereas resource_uuid is built from the font ids of the listed rows. The
// row list must not be empty.
EventFields listFields(const VOlfComponentView *section, const FontRowHandle &handle, const Rows &rows)
{
    return {{"event_id", "15836"},
            {"module_name", "resource_list"},
            {"element_name", "resource"},
            {"belong_list", handle.belongListOf(section)},
            {"top_number", QString::number(FontRowController::current()->pinnedFontCount())},
            {"resource_uuid", joined(rows, resourceUuidOf)},
            {"recommend_id", rows.first()->resourceUuid()},
            {"tab_name", firstNonEmptyProperty(rows, "scene")},
            {"document_id", firstNonEmptyProperty(rows, "document_id")},
            {"keyword", firstNonEmptyProperty(rows, "keyword")},
            {"recall_score", joined(rows, [](const Row *row) { return propertyText(row, "recall_score"); })},
            {"fallback_recommend_source", section->property("fallback_recommend_source").toString()}};
}

} // namespace

// The module event needs a name and a row handle, but not visibility. The resources follow in an
// event of their own, which has stricter conditions.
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

void VOlfComponentView::reportResourcesDisplay() const
{
    // Visibility is folded into the handle: null means hidden or without a handle. Font sets pass
    // even when collapsed, other sections only when expanded.
    const FontRowHandle *handle = isVisible() ? fontRowHandleOf(this) : nullptr;
    if (!handle || !(isFontSet() || isExpanded()))
        return;
    // Comes after the cheap tests, so a hidden or collapsed list does not have its rows walked.
    const Rows rows = visibleRows(*m_galleryModel);
    // Protects the calls to rows.first() in resourceFields and listFields.
    if (rows.isEmpty())
        return;

    EventFields fields = resourceFields(rows);
    // Adds event_id, module_name and the other fields that resourceFields leaves open; no key
    // occurs in both sets.
    fields.insert(isFontSet() ? fontSetFields(this) : listFields(this, *handle, rows));
    handle->addFontsSetSortFields(fields, title());
    reportFontDisplay(fields, this);
}

// The section's name decides the event: ViewOnline sends 49490 with scene_tab, other names send
// 47120 with all_tab. The tag itself goes into tab_name.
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
