/*
 * Turns clicks in the recent fonts section into usage events, adding the same common fields to
 * button clicks and font clicks.
 */
#include "recent/section/recentfontusage.h"

#include "foundation/usage/usageevents.h"
#include "recent/section/volgallerymodelrecentfontitem.h"
#include "recent/volrecentfontrecordmgr.h"

#include <QCoreApplication>

namespace {

void postClick(const QString &element, QMap<QString, QString> fields)
{
    const VOlRecentFontRecordMgr *manager = VOlRecentFontRecordMgr::instance();
    const bool inGuide = manager && manager->syncStatus() == SyncLogicStatus::GuideReady;
    // On an equal key the inserted map replaces the value, so a caller cannot override the common
    // fields.
    fields.insert({{"page_element", element},
                   {"workboard", QCoreApplication::applicationName().toLower()},
                   {"page_name", inGuide ? "promotion" : "recent"},
                   {"version", VOlRecentFontRecordMgr::recentCloudReportVersion()}});
    postEventWithAbTest("plume_font_recentcloud_click", fields);
}

} // namespace

void reportRecentCloudClick(const QString &element)
{
    postClick(element, {});
}

void reportRecentFontClick(const VOlGalleryModelRecentFontItem *item)
{
    const RecentFontRecordPtr record = item->record();
    if (!record)
        return;
    // The state is "1" for a downloaded font. Otherwise it is "0" when the record has a font id
    // and "2" when it has none.
    const char *absentState = record->hasFontId() ? "0" : "2";
    postClick("font", {{"font_id", QString::number(record->font_id)},
                       {"font_name", record->font_name},
                       {"font_state", item->isDownloaded() ? "1" : absentState},
                       {"frequent", record->is_hot ? "1" : "0"},
                       {"position", QString::number(record->position)}});
}
