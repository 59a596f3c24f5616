/*
 * Turns what happens in the list into usage events. The constants below hold the fixed part of
 * each event, Event::with() joins it to the fields of the single call, and the report methods post
 * the result with the view as the source. Fonts, font sets and scenes are read from the
 * controller's managers at the moment of the call, so a report describes what they hold then. The
 * only state is the count of refresh clicks, which goes out with the refresh and the sync switch
 * events.
 */
#include "menulist/shell/list/listusage.h"

#include "foundation/usage/fontevents.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"

#include <QUuid>

using Controller = VOlfMenuListController;

namespace {

struct Event
{
    const char *id;
    const char *module;
    const char *element;
    const char *elementType = "button";

    // The caller's fields arrive by value and the fixed ones are added to that copy, so one
    // constant serves any number of calls.
    EventFields with(EventFields fields = {}) const
    {
        fields.insert({{"event_id", id},
                       {"page_name", "menulist"},
                       {"module_name", module},
                       {"element_name", element},
                       {"element_type", elementType}});
        return fields;
    }
};

constexpr Event kFontDisplay{"15836", "resource_list", "resource", "resource"};
constexpr Event kBannerDisplay{"15841", "bar", "unsettle"};
constexpr Event kBannerClick{"15842", "bar", "unsettle"};
constexpr Event kRefreshClick{"15849", "button", "change_btn"};
constexpr Event kFontSetDisplay{"47082", "fontset", "remove"};
constexpr Event kFontSetRemoveClick{"47083", "fontset", "remove"};
constexpr Event kSyncOnClick{"47118", "button", "enable_sync_recent"};
constexpr Event kSyncOffClick{"47119", "button", "disable_sync"};
constexpr Event kMoreDisplay{"49483", "button", "recommend_more_btn"};
constexpr Event kMoreClick{"49484", "button", "recommend_more_btn"};
constexpr Event kSceneTabDisplay{"49489", "button", "scene_tab"};

EventFields fontSetFields(const QString &title)
{
    EventFields fields{{"first_cat_name", title}};
    VOlfMenuListHandle::addFontsSetSortParams(fields, title);
    // The sort parameters may come without left_sort; left_number then stands in for it. If that
    // is absent too, left_sort is still sent, with a default value.
    if (!fields.contains("left_sort"))
        fields.insert("left_sort", fields.value("left_number"));
    return fields;
}

} // namespace

void ListUsage::reportOnlineFontsExposure() const
{
    const Controller *controller = m_view.controller();
    // Without a handle for the view nothing is reported, whereas reportFontSetsDisplay() goes on
    // in that case.
    if (!controller || !VOlfMenuListHandle::findHandle(&m_view))
        return;
    for (const PlumeFont &font : controller->onlineFontMgr()->viewFonts()) {
        // One event is posted for each font in the current view. The recommend_id is created
        // inside the loop, so fonts reported together do not share one.
        reportFontDisplay(kFontDisplay.with({{"resource_type", "fonts"},
                                             {"belong_list", "recommend_font_list"},
                                             {"file_type", "1"},
                                             {"top_number", QString::number(controller->pinnedFontCount())},
                                             {"rid", font.rid},
                                             {"resource_key", font.resourceKey},
                                             {"resource_id", font.id},
                                             {"resource_name", font.name},
                                             {"resource_uuid", font.id + '1'},
                                             {"recommend_id", QUuid::createUuid().toString(QUuid::Id128)},
                                             {"policy", font.policy}}),
                          &m_view);
    }
}

void ListUsage::reportBannerDisplay() const
{
    reportFontDisplay(kBannerDisplay.with(), &m_view);
}

void ListUsage::reportBannerClick(bool close) const
{
    reportFontClick(kBannerClick.with({{"operation", close ? "close" : "unsettle"}}), &m_view);
}

void ListUsage::reportRefreshClick()
{
    // Counted before it is sent, so the first click after a show reports 1.
    reportFontClick(kRefreshClick.with({{"number", QString::number(++m_refreshClicks)}}), &m_view);
}

void ListUsage::reportFontSetsDisplay() const
{
    const Controller *controller = m_view.controller();
    const VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(&m_view);
    // A handle whose list page is not shown blocks the report; having no handle at all does not.
    if (!controller || (handle && !handle->isListPageShown()))
        return;
    // All local sets are reported on each call, also when the call follows the addition of a
    // single set.
    for (const FontsSetData &set : controller->fontsSetMgr()->localFontsSets())
        reportFontDisplay(kFontSetDisplay.with(fontSetFields(set.title)), &m_view);
}

void ListUsage::reportFontSetRemoveClick(const QString &title) const
{
    reportFontClick(kFontSetRemoveClick.with(fontSetFields(title)), &m_view);
}

void ListUsage::reportSyncSwitchClick(bool enabled) const
{
    const Event &event = enabled ? kSyncOnClick : kSyncOffClick;
    // The number is how often the user has refreshed since the list was shown; clicking the switch
    // leaves it unchanged.
    reportFontClick(event.with({{"number", QString::number(m_refreshClicks)}}), &m_view);
}

void ListUsage::reportMoreButtonDisplay() const
{
    reportFontDisplay(kMoreDisplay.with(), &m_view);
}

void ListUsage::reportMoreButtonClick() const
{
    reportFontClick(kMoreClick.with(), &m_view);
}

void ListUsage::reportAiSceneTabsDisplay() const
{
    const Controller *controller = m_view.controller();
    if (!controller)
        return;
    // One event per scene that the manager holds at this moment; with no scenes nothing is posted.
    for (const QString &intention : controller->aiRecommendOnlineFontMgr()->currentIntentions())
        reportFontDisplay(kSceneTabDisplay.with({{"tab_name", intention}}), &m_view);
}
