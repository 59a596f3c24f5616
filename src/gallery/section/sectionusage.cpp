#include "gallery/section/sectionusage.h"

#include "foundation/account.h"
#include "foundation/identifiers.h"

namespace {

constexpr char kDisplay[] = "plume_font_display";
constexpr char kClick[] = "plume_font_click";

} // namespace

SectionUsage::SectionUsage(const QString &popupPosition)
    : m_entryId(generateUniqueId())
    , m_firstEntry(popupPosition + "_cjrec")
{}

FontReportEvent SectionUsage::makeEvent(const char *name, const QString &module, const QString &element,
                                        const QString &type) const
{
    FontReportEvent event = newEvent();
    event.eventName = name;
    event.moduleName = module;
    event.elementName = element;
    event.elementType = type;
    return event;
}

FontReportEvent SectionUsage::rowEvent(const char *name, const VOlFontGalleryModelFontItem &row,
                                       const QString &list) const
{
    FontReportEvent event = makeEvent(name, "resource_list", "resource", "resource");
    event.belongList = list;
    event.resourceType = "cloudfont";
    event.fileType = "1";
    event.resourceId = QString::number(row.fontId());
    event.resourceName = row.fontName();
    event.policy = row.m_policy;
    event.recommendId = row.recommendId;
    return event;
}

void SectionUsage::reportLoad(qint64 durationMs, bool hasFonts)
{
    FontReportEvent event = makeEvent("plume_font_load", {}, {}, "page");
    event.duration = QString::number(durationMs);
    event.status = hasFonts ? "Y" : "N";
    post(event);
}

void SectionUsage::reportStay(qint64 durationMs)
{
    FontReportEvent event = makeEvent("plume_font_stay", {}, {}, "page");
    event.duration = QString::number(durationMs);
    post(event);
}

void SectionUsage::reportPageDisplay(const QStringList &buttons)
{
    post(makeEvent(kDisplay, {}, {}, "page"));
    for (const QString &button : buttons)
        post(makeEvent(kDisplay, "button", button, "button"));
}

void SectionUsage::reportButtonClick(const QString &button, const QString &number)
{
    FontReportEvent event = makeEvent(kClick, "button", button, "button");
    event.number = number;
    post(event);
}

void SectionUsage::reportListDisplay(const QString &list)
{
    FontReportEvent event = makeEvent(kDisplay, "resource_list", {}, "module");
    event.belongList = list;
    post(event);
}

void SectionUsage::reportRowsDisplay(const OnlineRows &rows, const QString &list)
{
    for (const VOlFontGalleryModelFontItem *row : rows) {
        if (row && row->isEnabled() && row->isVisible())
            post(rowEvent(kDisplay, *row, list));
    }
}

void SectionUsage::reportRowHover(const VOlFontGalleryModelFontItem &row)
{
    post(rowEvent("plume_font_hover", row, row.belongList()));
}

void SectionUsage::onOnlineItemClicked(const VOlFontGalleryModelFontItem &row, const QString &list)
{
    FontReportEvent event = rowEvent(kClick, row, list);
    if (!isLoggedIn()) {
        event.act = "login";
    } else if (row.isDownloaded()) {
        event.act = "use";
    } else {
        event.act = "download";
        event.downloadKey = row.property(VOlFontGalleryModelFontItem::kDownloadKeyProperty).toString();
    }
    post(event);
}

void SectionUsage::reportReminderDisplay(const QString &reminder) const
{
    QString vlm = m_preVlm;
    makeEvent(kDisplay, "bar", reminder, "button").post(vlm);
}

void SectionUsage::reportReminderClick(const QString &reminder, const QString &operation) const
{
    FontReportEvent event = makeEvent(kClick, "bar", reminder, "button");
    event.operation = operation;
    QString vlm = m_preVlm;
    event.post(vlm);
}
