/*
 * Completes the font usage events and hands them to the general event sender. The report functions
 * choose an event name and a sampling rate, and timed ones add a duration; all then pass through
 * postFontEvent, which adds the common fields and removes typed text where the host doesn't
 * support reporting it. They take the fields by value, so the caller's own map stays as it was.
 */
#include "foundation/usage/fontevents.h"

#include "foundation/account.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/identifiers.h"
#include "foundation/settings.h"
#include "foundation/usage/popupposition.h"

#include <QCoreApplication>

namespace {

// Missing parts become "0": with only page_name "menulist" the path is
// "plume_font.menulist.0.0[0]". A part that is present but empty stays empty.
QString viewPath(const EventFields &fields)
{
    const auto part = [&fields](const char *key) { return fields.value(key, QStringLiteral("0")); };
    return QStringLiteral("plume_font.%1.%2.%3[%4]")
        .arg(part("page_name"), part("module_name"), part("element_name"), part("element_type"));
}

// The menu list shows its own parts far too often to report each time; the fonts in it are always reported.
int displaySampling(const EventFields &fields)
{
    // Read once, at the first display event, so a changed setting takes effect only in the next
    // process.
    static const bool neverSample =
        pluginSettingValue(QStringLiteral("DisableDisplayMillesimal"), false).toBool();
    // Both conditions are needed: on the menu list, a "resource" with an empty resource_id is
    // sampled like any other part. Other pages are not sampled.
    const bool isFont = fields.value("element_type") == "resource" && !fields.value("resource_id").isEmpty();
    return fields.value("page_name") == "menulist" && !isFont && !neverSample ? kPostOneInThousand
                                                                              : kPostAlways;
}

void postTimedEvent(const QString &name, EventFields &fields, quint32 durationMs, const QObject *widget)
{
    // Milliseconds as decimal text. This field also means that a timed event is never dropped by
    // postFontEvent's check for empty fields.
    fields["duration"] = QString::number(durationMs);
    postFontEvent(name, fields, widget, true, kPostAlways);
}

} // namespace

void reportFontClick(EventFields fields, const QObject *widget)
{
    postFontEvent(QStringLiteral("plume_font_click"), fields, widget, true, kPostAlways);
}

void reportFontDisplay(EventFields fields, const QObject *widget)
{
    postFontEvent(QStringLiteral("plume_font_display"), fields, widget, true, displaySampling(fields));
}

void reportFontHover(EventFields fields, const QObject *widget)
{
    postFontEvent(QStringLiteral("plume_font_hover"), fields, widget, true, kPostOneInThousand);
}

void reportFontScroll(EventFields fields, const QObject *widget)
{
    postFontEvent(QStringLiteral("plume_font_scroll"), fields, widget, true, kPostAlways);
}

void reportFontLoad(EventFields fields, quint32 durationMs, const QObject *widget)
{
    postTimedEvent(QStringLiteral("plume_font_load"), fields, durationMs, widget);
}

void reportFontStay(EventFields fields, quint32 durationMs, const QObject *widget)
{
    postTimedEvent(QStringLiteral("plume_font_stay"), fields, durationMs, widget);
}

// Changes the caller's map in place: the added fields replace those of the same name, and the
// removed ones are gone after the call.
void postFontEvent(const QString &name, EventFields &fields, const QObject *widget, bool addTime,
                   int sampling)
{
    // Has to come before the common fields are added, as the map is never empty after that.
    if (name.isEmpty() || fields.isEmpty())
        return;
    fields["entry_id"] = generateUniqueId();
    fields["func_version"] = "2026.01";
    fields["pre_vlm"] = "";
    fields["comp"] = QCoreApplication::applicationName();
    fields["is_login"] = isLoggedIn() ? "true" : "false";
    fields["first_entry"] = popupPositionName(widget) + "_cjrec";
    fields.insert("vlm", viewPath(fields));
    if (addTime)
        fields["event_time"] = eventTimeText();
    // What the user typed leaves the machine only where the host allows it.
    if (!vrt::vcmc::support(QStringLiteral("PlumeReportKeyword"))) {
        // Done last before posting, so that no later step can put the text back. Typed text under
        // another field name is not covered here.
        fields.remove("keyword");
        fields.remove("user_text");
    }
    postGeneralEvent(name, fields, 0, 0, sampling);
}
