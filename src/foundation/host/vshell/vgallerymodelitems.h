#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

// A row that shows a text.
class VGalleryModelTextItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    VGalleryModelTextItem(const QString &text, VGalleryAbstractModel *model);

    VGalleryModelAbstractItem *clone(VGalleryAbstractModel *model) const override;

protected:
    VGalleryModelTextItem(const VGalleryModelTextItem &other, VGalleryAbstractModel *model);
};

// The heading of a block of rows. It cannot be hovered or clicked.
class VGalleryModelTitleItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    VGalleryModelTitleItem(const QString &text, VGalleryAbstractModel *model);

    bool isTriggerable() const override;
    bool isSelectable() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

    // What is drawn; the text, by default.
    virtual QString caption() const;
};

// A clickable icon or text. With setInExpandingRight it shares the line of the title before it.
class VGalleryModelButtonItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    enum ButtonType { IconButton = 0, TextButton = 1 };

    VGalleryModelButtonItem(const QString &text, VGalleryAbstractModel *model, const QIcon &icon,
                            ButtonType type);

    ButtonType buttonType() const;

    bool isClickable() const override;
    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    ButtonType m_type;
};

// A heading of the font list. The host's own headings have the same Chinese text in every language, and are
// translated only when they are drawn.
class VxGalleryModelFontTitleItem : public VGalleryModelTitleItem
{
    Q_OBJECT
public:
    using VGalleryModelTitleItem::VGalleryModelTitleItem;

    QString caption() const override;
};

// The line between two blocks.
class VxGalleryModelSplitTitleItem : public VGalleryModelTitleItem
{
    Q_OBJECT
public:
    explicit VxGalleryModelSplitTitleItem(VGalleryAbstractModel *model);

    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
};
