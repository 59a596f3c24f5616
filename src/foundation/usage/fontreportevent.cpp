#include "foundation/usage/fontreportevent.h"

#include "foundation/account.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vrt/vrt.h"

FontReportEvent::FontReportEvent(const QString &entryId, const QString &firstEntry)
    : firstEntry(firstEntry)
    , entryId(entryId)
{}

EventFields FontReportEvent::toParams(QString &lastVlm) const
{
    const QString vlm =
        QStringLiteral("%1.%2.%3.%4[%5]").arg(func, pageName, moduleName, elementName, elementType);
    const std::pair<const char *, QString> values[] = {
        {"first_entry", firstEntry},
        {"entry_id", entryId},
        {"func_version", funcVersion},
        {"event_time", eventTimeText()},
        {"pre_vlm", lastVlm},
        {"vlm", vlm},
        {"is_login", isLoggedIn() ? "true" : "false"},
        {"func", func},
        {"page_name", pageName},
        {"module_name", moduleName},
        {"element_name", elementName},
        {"element_type", elementType},
        {"component", vrt::appName()},
        {"act", act},
        {"belong_list", belongList},
        {"btn_name", btnName},
        {"status", status},
        {"number", number},
        {"duration", duration},
        {"file_type", fileType},
        {"resource_id", resourceId},
        {"resource_type", resourceType},
        {"resource_name", resourceName},
        {"resource_uuid", resourceId + fileType + resourceType},
        {"policy", policy},
        {"download_key", downloadKey},
        {"download_type", downloadType},
        {"operation", operation},
        {"recommend_id", recommendId},
        {"search_id", searchId},
        {"keyword", keyword},
        {"search_type", searchType},
        {"word_policy", wordPolicy},
        {"element_position", elementPosition},
        {"mk_key", mkKey},
    };
    lastVlm = vlm;

    EventFields fields;
    for (const auto &[key, value] : values) {
        if (!value.isEmpty())
            fields.insert(key, value);
    }
    return fields;
}

void FontReportEvent::post(QString &lastVlm) const
{
    if (VDcInfoC *service = VDcInfoC::instance())
        service->postGeneralEvent(eventName, toParams(lastVlm), 0, 0, VDcProbability(kPostAlways), true);
}
