/*
 * Builds the fields of the side panel's usage events and posts them as display, click, scroll,
 * stay or load reports. Panel events go through panelFields, which joins the common fields to
 * those of the caller, while the arrow events get a complete set from arrowFields. The panel's own
 * display, stay and load events need a menu list handle for the source; the others are posted
 * without one too.
 */
#include "menulist/shell/fontsets/fontsetusage.h"

#include "foundation/hostobjects.h"
#include "foundation/usage/fontevents.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"

#include <QWidget>

namespace {

// Of a button if one is named, and otherwise of the panel as a whole.
EventFields panelFields(const QWidget *source, const char *eventId, const char *button,
                        EventFields fields = {})
{
    fields.insert("event_id", eventId);
    fields.insert("module_name", "fontset");
    fields.insert("element_type", button ? "button" : "module");
    if (button)
        fields.insert("element_name", button);
    // Without a handle the event simply has no page_name, which can happen for the click, tab and
    // scroll events.
    if (const VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(source))
        fields.insert("page_name", handle->pageName());
    return fields;
}

EventFields sceneField(const QWidget *source)
{
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    // The scene field is there even without a controller, with an empty value.
    return {
        {"scene", controller ? controller->documentClassification(activeDocumentKey(source)) : QString()}};
}

EventFields arrowFields(const char *eventId, bool right)
{
    // The page name is fixed here, so the arrow events do not depend on a handle.
    return {{"event_id", eventId},      {"page_name", "menulist"},
            {"module_name", "button"},  {"element_name", "scene_slide_btn"},
            {"element_type", "button"}, {"button_position", right ? "right" : "left"}};
}

} // namespace

namespace fontsetusage {

void panelDisplay(const QWidget *source)
{
    if (!VOlfMenuListHandle::findHandle(source))
        return;
    // One showing posts two events, one for the panel and one for its "more" button.
    reportFontDisplay(panelFields(source, "47067", nullptr, sceneField(source)), source);
    reportFontDisplay(panelFields(source, "47084", "more", sceneField(source)), source);
}

void panelStay(const QWidget *source, qint64 durationMs)
{
    // The cast keeps 32 bits, enough for about 49 days in milliseconds. The duration must not be
    // negative, or it would turn into a huge one.
    if (VOlfMenuListHandle::findHandle(source))
        reportFontStay(panelFields(source, "47068", nullptr), quint32(durationMs), source);
}

void panelLoad(const QWidget *source, qint64 durationMs)
{
    if (VOlfMenuListHandle::findHandle(source))
        reportFontLoad(panelFields(source, "47069", nullptr, sceneField(source)), quint32(durationMs),
                       source);
}

void addClick(const QWidget *source, const QString &setTitle)
{
    EventFields fields{{"first_cat_name", setTitle}};
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    // With no controller or no local sets the count is 0, and the number is left out instead of
    // being sent as 0.
    if (const int count = controller ? controller->fontsSetMgr()->localFontsSets().size() : 0)
        fields.insert("number", QString::number(count));
    reportFontClick(panelFields(source, "47081", "add", fields), source);
}

void moreClick(const QWidget *source)
{
    reportFontClick(panelFields(source, "47085", "more"), source);
}

void tabClick(const QWidget *source, const QString &setTitle)
{
    reportFontClick(panelFields(source, "47075", "first_nav", {{"first_cat_name", setTitle}}), source);
}

void tabDisplay(const QWidget *source, const QString &setTitle)
{
    reportFontDisplay(panelFields(source, "47074", "first_nav", {{"first_cat_name", setTitle}}), source);
}

void tabChangeByScrolling(const QWidget *source, int count)
{
    // The method is always given as mouse, so call this only for tab changes that come from
    // scrolling with it.
    const EventFields fields{{"scroll_number", QString::number(count)}, {"method", "mouse"}};
    reportFontScroll(panelFields(source, "47070", nullptr, fields), source);
}

void arrowClick(const QWidget *source, bool right)
{
    reportFontClick(arrowFields("49488", right), source);
}

void arrowsDisplay(const QWidget *source)
{
    // The two arrows share an event id and differ only in button_position, so each call posts two
    // events, the left one first.
    for (const bool right : {false, true})
        reportFontDisplay(arrowFields("49487", right), source);
}

} // namespace fontsetusage
