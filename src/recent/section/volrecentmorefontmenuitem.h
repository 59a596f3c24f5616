#pragma once

#include "foundation/host/vshell/vxgallerymodelfontitem.h"

#include <QPointer>

class VOlFont;

// A row with an arrow that leads to a second popup. It starts hidden.
class VOlRecentMoreFontMenuItem : public VxGalleryModelFontItem
{
    Q_OBJECT
public:
    VOlRecentMoreFontMenuItem(const QString &text, VGalleryAbstractModel *model, VOlFont *section);

    bool isClickable() const override { return true; }
    bool isSelectable() const override { return false; }
    // Opens the popup, as resting the pointer on the row does.
    void click() override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    QPointer<VOlFont> m_section;
};
