#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>

#include <memory>

class QPainter;
class VGalleryAbstractModel;

// The kind of view that a row is drawn for. This host has a single one.
enum class VGalleryViewType { Default };

// One row of a gallery. Its model is its QObject parent, but it is listed only once it has been inserted.
// The setters notify the views themselves.
class VGalleryModelAbstractItem : public QObject
{
    Q_OBJECT
public:
    explicit VGalleryModelAbstractItem(VGalleryAbstractModel *model);
    ~VGalleryModelAbstractItem() override;

    VGalleryAbstractModel *model() const;

    QString text() const;
    void setText(const QString &text);
    // The tooltip.
    virtual QString detail() const;
    void setDetail(const QString &detail);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QIcon hoveredIcon() const;
    void setHoveredIcon(const QIcon &icon);

    bool isVisible(VGalleryViewType type = VGalleryViewType::Default) const;
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isHovered() const;
    virtual void setHovered(bool hovered);
    // The model's current row is checked, if it is checkable.
    bool isChecked() const;
    void setChecked(bool checked);
    // A fixed row stays when the host brings its font list up to date.
    bool isFixed() const;
    void setFixed(bool fixed);
    // Every row starts a line, except one that expands right and is not set to start a new line: that one
    // sits at the trailing end of the line before it.
    bool isNewLine() const;
    void setNewLine(bool newLine);
    bool isInExpandingRight() const;
    void setInExpandingRight(bool inExpandingRight);
    // Empty room below the row.
    int vSpace() const;
    void setVSpace(int space);

    virtual bool isCheckeable() const;
    // Whether the mouse and the keyboard can reach the row. True by default.
    virtual bool isTriggerable() const;
    // Whether a click runs click(). False by default.
    virtual bool isClickable() const;
    // Whether a click makes the row current and emits the model's indexClicked. True by default.
    virtual bool isSelectable() const;
    void setSelectable(bool selectable);
    // Emits clicked.
    virtual void click();

    // On each mouse move the view calls setHovered, hitTestSubIcon and, with its result, setHoveredOnSubIcon.
    virtual bool hitTestSubIcon(const QPoint &topLeft, const QPoint &pos);
    virtual void setHoveredOnSubIcon(bool hovered);
    virtual bool hoveredOnSubIcon() const;

    virtual QSize sizeHint() const;
    // Rectangles are in the coordinates of the whole list, whatever the view's scroll position.
    virtual void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type);
    // A copy whose parent is the given model; it is not inserted.
    virtual VGalleryModelAbstractItem *clone(VGalleryAbstractModel *model) const;

    // Repaints the row.
    void notifyStatusChanged();

signals:
    // From inside click(), which the model calls for a click on a clickable row.
    void clicked();

protected:
    // The host's share of clone(): texts, icons and layout flags, but no visibility, hover or check state.
    VGalleryModelAbstractItem(const VGalleryModelAbstractItem &other, VGalleryAbstractModel *model);

    virtual void drawBackGround(QPainter *painter, const QRect &rect,
                                VGalleryViewType type = VGalleryViewType::Default);
    virtual void drawIcon(QPainter *painter, const QRect &rect);
    virtual void drawText(QPainter *painter, const QRect &rect);
    // For a row whose sizeHint changes by itself.
    void notifySizeChanged();

private:
    friend class VGalleryAbstractModel;
    struct Private;
    std::unique_ptr<Private> d;
};
