#include "missingfonts/toast/toastusage.h"

#include "foundation/account.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/identifiers.h"
#include "foundation/usage/usageevents.h"

#include <QDateTime>

namespace {

struct EventRow
{
    const char *name;
    // Null for an event of the whole toast.
    const char *button;
    bool withCurrentFonts;
};

const QMap<ToastUsage::Id, EventRow> kEvents = {
    {ToastUsage::Shown, {"plume_font_display", nullptr, false}},
    {ToastUsage::Hidden, {"plume_font_stay", nullptr, true}},
    {ToastUsage::SettingShown, {"plume_font_display", "set_up", false}},
    {ToastUsage::SettingClicked, {"plume_font_click", "set_up", true}},
    {ToastUsage::CancelShown, {"plume_font_display", "cancel_download", false}},
    {ToastUsage::CancelClicked, {"plume_font_click", "cancel_download", true}},
};

EventFields elementFields(const char *button)
{
    if (!button)
        return {{"element_type", "page"}, {"vlm", "plume_font.auto_download.0.0[page]"}};
    return {{"element_type", "button"},
            {"module_name", "tip_button"},
            {"element_name", button},
            {"vlm", QStringLiteral("plume_font.auto_download.tip_button.%1[button]").arg(button)}};
}

} // namespace

ToastUsage::ToastUsage() : m_entryId(generateUniqueId()) {}

void ToastUsage::post(Id id)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (id == Shown)
        m_shownAt = now;
    VDcInfoC *service = VDcInfoC::instance();
    if (!service)
        return;

    const EventRow row = kEvents[id];
    EventFields fields{{"event_id", QString::number(id)},
                       {"page_name", "auto_download"},
                       {"auto_fonts", QString::number(m_autoFonts.size())},
                       {"auto_name", m_autoFonts.join(';')},
                       {"func_version", "2026.01"},
                       {"is_login", isLoggedIn() ? "true" : "false"},
                       {"comp", vrt::appName()},
                       {"entry_id", m_entryId},
                       {"event_time", eventTimeText()},
                       {"first_entry", "auto_tip"}};
    fields.insert(elementFields(row.button));
    if (row.withCurrentFonts) {
        fields["current_fonts"] = QString::number(m_currentFonts.size());
        fields["current_name"] = m_currentFonts.join(';');
    }
    if (id == Hidden)
        fields["duration"] = QString::number(now - m_shownAt);
    // Straight to the host, because these events carry no "component".
    service->postGeneralEvent(row.name, fields, 0, 0, kPostAlways, true);
}
