#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"

// The small rows of the online section.

// Stands in for the recommendations when none is left.
class VOlFontGalleryModelEmpty : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    explicit VOlFontGalleryModelEmpty(VGalleryAbstractModel *model);

    bool isCheckeable() const override { return false; }
    bool isTriggerable() const override { return false; }
    bool isClickable() const override { return false; }
    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
};

// Keeps room in the list for the reminder that lies over it. It starts hidden.
class VOlFontPlaceHolderItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    explicit VOlFontPlaceHolderItem(VGalleryAbstractModel *model);

    // Makes room for a reminder of that size.
    void onResize(const QSize &size);

    bool isTriggerable() const override { return false; }
    QSize sizeHint() const override;
    void drawItem(QPainter *, const QRect &, VGalleryViewType) override {}
};

// A button in a heading's line, without a background.
class VGalleryModelButtonItemEx : public VGalleryModelButtonItem
{
    Q_OBJECT
public:
    VGalleryModelButtonItemEx(VGalleryAbstractModel *model, ButtonType type);

    void setTextOnly(bool textOnly);

    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

protected:
    void drawText(QPainter *painter, const QRect &rect) override;

private:
    bool m_textOnly = false;
};

// Gives a button the add-on's icon of that name, plain and hovered, for the current skin.
void setGalleryButtonIcons(VGalleryModelButtonItem *button, const QString &name);

// Makes a row one of the section's fixed rows, hidden for now, and names it for test tools.
void makeSectionRow(VGalleryModelAbstractItem *row, const QString &spyName);
// The same for a button, which goes into the line of the heading before it.
void makeTitleButton(VGalleryModelButtonItem *button, const QString &spyName);
