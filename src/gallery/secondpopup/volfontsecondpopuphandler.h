#pragma once

class QWidget;
class VGalleryModelAbstractItem;

// Something that opens a second popup beside the classic drop-down while the pointer rests on one of its
// rows. It registers with the section, which owns the one popup that can be open.
class VOlFontSecondPopupHandler
{
public:
    // Whether the open popup already shows what this row stands for, so that hovering it changes nothing.
    virtual bool isPopupItem(VGalleryModelAbstractItem *item) const = 0;
    virtual bool handlesItem(VGalleryModelAbstractItem *item) const = 0;
    // The parent is the drop-down. Null opens no popup.
    virtual QWidget *createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *item) = 0;

protected:
    ~VOlFontSecondPopupHandler() = default;
};
