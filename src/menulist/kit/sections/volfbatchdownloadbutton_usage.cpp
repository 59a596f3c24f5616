// The usage events of the batch-download button.

#include "foundation/account.h"
#include "foundation/identifiers.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfbatchdownloadbutton.h"
#include "menulist/kit/sections/volfcomponentview.h"

namespace {

// In the order of the states; a complete set has no name.
constexpr const char *kButtonNames[] = {"download", "pause", "re-download", "con-download"};

EventFields fontSetFields(const char *eventId, const VOlfComponentView *section)
{
    EventFields fields{{"event_id", eventId},
                       {"module_name", "fontset"},
                       {"first_cat_name", section->title()},
                       {"belong_list", section->fontSetBelongList()}};
    if (const FontRowHandle *handle = fontRowHandleOf(section)) {
        fields["page_name"] = handle->pageName();
        handle->addFontsSetSortFields(fields, section->title());
    }
    return fields;
}

EventFields buttonFields(const char *eventId, const VOlfComponentView *section,
                         VOlfBatchDownloadButton::State state)
{
    EventFields fields = fontSetFields(eventId, section);
    fields.insert({{"element_name", "download"}, {"element_type", "button"}});
    if (state != VOlfBatchDownloadButton::AllInstalled)
        fields["button_name"] = kButtonNames[state];
    return fields;
}

} // namespace

void VOlfBatchDownloadButton::reportDisplay() const
{
    if (const auto *section = nearestAncestor<VOlfComponentView>(this))
        reportFontDisplay(buttonFields("47078", section, m_state), this);
}

void VOlfBatchDownloadButton::reportClick() const
{
    const auto *section = nearestAncestor<VOlfComponentView>(this);
    if (!section || m_state == AllInstalled)
        return;
    EventFields fields = buttonFields("47079", section, m_state);
    if (isLoggedIn())
        fields.insert({{"act", "download"}, {"download_key", generateUniqueId()}});
    else
        fields["act"] = "login";
    reportFontClick(fields, this);
}

void VOlfBatchDownloadButton::reportFontStart(const Installer *installer) const
{
    const auto *section = nearestAncestor<VOlfComponentView>(this);
    if (!section || !fontRowHandleOf(this))
        return;
    const PlumeFont font = installer->font();
    EventFields fields = fontSetFields("47077", section);
    fields.insert({{"element_name", "fontset_resource"},
                   {"element_type", "resource"},
                   {"resource_type", "fonts"},
                   {"resource_id", font.id},
                   {"resource_name", font.name},
                   {"resource_uuid", font.id + '1'},
                   {"file_type", "1"},
                   {"rid", font.rid},
                   {"resource_key", font.resourceKey},
                   {"policy", font.policy},
                   {"act", "download"},
                   {"download_key", installer->property("downloadKey").toString()}});
    if (section->name().isEmpty())
        fields["sort"] = QString::number(installer->property("sort").toInt());
    reportFontClick(fields, this);
}
