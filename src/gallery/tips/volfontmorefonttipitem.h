#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

// A gallery row that is a link: a text with an arrow right behind it. Owners connect to clicked().
class VOlFontMoreFontTipItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    VOlFontMoreFontTipItem(const QString &text, VGalleryAbstractModel *model);

    bool isClickable() const override { return true; }
    bool isSelectable() const override { return false; }
    // Also marks the current recommendations as seen.
    void click() override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
};
