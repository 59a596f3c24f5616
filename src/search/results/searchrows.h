#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

#include <QPixmap>

// The rows that stand between the fonts of a search result, and how they draw.

namespace searchrow {

// In design pixels.
constexpr int kWidth = 247;
constexpr int kIndent = 8;
constexpr int kPictureBandHeight = 132;
constexpr int kCaptionHeight = 20;

constexpr Qt::Alignment kLeading = Qt::AlignLeft | Qt::AlignVCenter;

void drawCaption(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment);
// Returns the room that the text takes.
QRect drawLink(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment,
               bool underlined);
// Cuts the picture's band off the top of the area. The pixmap is made from the icon when it is null.
void drawPicture(QPainter *painter, QRect &area, QPixmap &picture, const QString &iconName);
// The rectangle without the indent on either side.
QRect indented(const QRect &rect);

} // namespace searchrow

// The title of a section.
class VOlfSearchTitleModelItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    VOlfSearchTitleModelItem(const QString &title, VGalleryAbstractModel *model);

    QSize sizeHint() const override;
    bool isTriggerable() const override { return false; }
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
};

// The title of a long section, with a link that shows and hides the rest of it.
class VOlfExpandableTitleModelItem : public VOlfSearchTitleModelItem
{
    Q_OBJECT
public:
    VOlfExpandableTitleModelItem(const QString &title, VGalleryAbstractModel *model);

    bool isExpanded() const { return m_expanded; }

    bool isTriggerable() const override { return true; }
    bool isClickable() const override { return true; }
    bool isSelectable() const override { return false; }
    void click() override;
    bool hitTestSubIcon(const QPoint &topLeft, const QPoint &pos) override;
    void setHoveredOnSubIcon(bool hovered) override { m_hoveredOnSubIcon = hovered; }
    bool hoveredOnSubIcon() const override { return m_hoveredOnSubIcon; }
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

signals:
    // From inside click() on the link, once the title has turned; before it repaints.
    void sigStateChanged(bool expanded);

private:
    bool m_expanded = false;
    bool m_hoveredOnSubIcon = false;
    // The link, from the row's top left.
    QRect m_subIconRect;
};

// Says, under a picture, that nothing was found.
class VOlfNoSearchResultItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    explicit VOlfNoSearchResultItem(VGalleryAbstractModel *model) : VGalleryModelAbstractItem(model) {}

    QSize sizeHint() const override;
    bool isTriggerable() const override { return false; }
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    QPixmap m_picture;
};

// The line between two sections.
class VOlfSearchSpliterModelItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
public:
    explicit VOlfSearchSpliterModelItem(VGalleryAbstractModel *model) : VGalleryModelAbstractItem(model) {}

    QSize sizeHint() const override;
    bool isTriggerable() const override { return false; }
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
};
