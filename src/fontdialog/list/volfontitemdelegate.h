/*
 * Declares the delegate that paints and sizes list rows and keeps track of one hovered button
 * between mouse events.
 */
#pragma once

#include <QItemDelegate>
#include <QPointer>

class VFontListButtonItem;
class VOlFontListView;

// Paints the rows of a VOlFontListView, its parent, and works their buttons.
class VOlFontItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    VOlFontListView *view() const;
    void setHovered(bool hovered);
    void handleButtonEvent(const QEvent *event, const QRect &buttonRect);

    // Null when the last event was over a row without a button, or once the button is destroyed.
    QPointer<VFontListButtonItem> m_hoveredButton;
    // The row to repaint when the hover changes. Being persistent, it follows the row or turns
    // invalid with it.
    QPersistentModelIndex m_hoveredIndex;
};
