#pragma once

#include "gallery/items/volfontgallerymodelfontitem.h"
#include "recent/volrecentfontrecord.h"

// The row of one recently used font. By its record it is a cloud font's row, one of the host's, or that of a
// font which this machine can neither use nor get. Rows are refilled as the list changes.
class VOlGalleryModelRecentFontItem : public VOlFontGalleryModelFontItem
{
    Q_OBJECT
public:
    explicit VOlGalleryModelRecentFontItem(VGalleryAbstractModel *model);

    RecentFontRecordPtr record() const { return m_record; }
    // Asks the catalogue about a cloud font whose data or pictures are not here.
    void setRecord(const RecentFontRecordPtr &record);

    bool isClickable() const override;
    void click() override;
    bool isSelectable() const override;
    QString detail() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
    VGalleryModelAbstractItem *clone(VGalleryAbstractModel *model) const override;
    bool isDownloaded() const override;

private:
    enum class Mode { Online, Local, Unusable };
    Mode mode() const;
    void fillFromCatalogue();
    void onPreviewInfo(qint64 id, VOlFontFontData font);
    void drawUnusable(QPainter *painter, const QRect &rect, VGalleryViewType type);

    RecentFontRecordPtr m_record;
};
