#pragma once

#include "foundation/usage/fontreportevent.h"
#include "gallery/section/recommendrows.h"

// The lists that a row may belong to.
inline constexpr char kRecommendList[] = "recommend_font_list";
inline constexpr char kUndownloadedList[] = "undownload_font_list";
inline constexpr char kDownloadedList[] = "download_font_list";

// The usage events of one online section, and the identity and view path that they carry.
class SectionUsage
{
public:
    explicit SectionUsage(const QString &popupPosition);

    QString entryId() const { return m_entryId; }
    QString firstEntry() const { return m_firstEntry; }
    QString preVlm() const { return m_preVlm; }
    void setPreVlm(const QString &vlm) { m_preVlm = vlm; }

    FontReportEvent newEvent() const { return {m_entryId, m_firstEntry}; }
    void post(const FontReportEvent &event) { event.post(m_preVlm); }

    void reportLoad(qint64 durationMs, bool hasFonts);
    void reportStay(qint64 durationMs);
    void reportPageDisplay(const QStringList &buttons);
    void reportButtonClick(const QString &button, const QString &number = {});

    void reportListDisplay(const QString &list);
    // One event for each row that can be seen.
    void reportRowsDisplay(const OnlineRows &rows, const QString &list);
    void reportRowHover(const VOlFontGalleryModelFontItem &row);
    void onOnlineItemClicked(const VOlFontGalleryModelFontItem &row, const QString &list);

    // A reminder's events leave the view path as it is.
    void reportReminderDisplay(const QString &reminder) const;
    void reportReminderClick(const QString &reminder, const QString &operation) const;

private:
    FontReportEvent makeEvent(const char *name, const QString &module, const QString &element,
                              const QString &type) const;
    FontReportEvent rowEvent(const char *name, const VOlFontGalleryModelFontItem &row,
                             const QString &list) const;

    QString m_entryId;
    QString m_firstEntry;
    QString m_preVlm;
};
