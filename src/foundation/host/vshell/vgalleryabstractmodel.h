#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

#include <memory>

class VGalleryModelAbstractItem;

// The flat list of rows behind a gallery view. It owns its rows. Indexes out of range read as null and are
// harmless everywhere else.
//
// Removed and cleared rows leave the list at once but are deleted later, with their parent intact, so a row
// may rebuild its own list from inside its click.
class VGalleryAbstractModel : public QObject
{
    Q_OBJECT
public:
    // The host object is the application or window that the gallery serves; it may be null.
    explicit VGalleryAbstractModel(QObject *hostObject, QObject *parent);
    ~VGalleryAbstractModel() override;

    QObject *hostObject() const;

    int count() const;
    VGalleryModelAbstractItem *element(int index) const;
    // Takes constant time while the list does not change.
    int indexOf(const VGalleryModelAbstractItem *item) const;

    // Both return the row's index. An index beyond either end is brought into range.
    int addElement(VGalleryModelAbstractItem *item);
    int insertElement(int index, VGalleryModelAbstractItem *item);
    // The row is always deleted; `repaint` only says whether a repaint is asked for at once.
    void removeElement(int index, bool repaint = true);
    void removeElement(VGalleryModelAbstractItem *item);
    // Takes the row out of the list without deleting it.
    VGalleryModelAbstractItem *takeAt(int index);
    void moveElement(int from, int to);
    void clear();

    int currentIndex() const;
    void setCurrentIndex(int index);
    void clearSelectStatus();

    int hoveredIndex() const;
    // Moves the hover (-1: to no row). hoverIndex always emits indexHovered, updateHoveredItem on a change.
    void hoverIndex(int index);
    void updateHoveredItem(int index);

    // What a click on the row does: click() if it is clickable, then indexClicked if it is selectable.
    void clickIndex(int index);

    virtual QColor getBackColor(bool inPopup = true, bool opaque = true) const;

    // A model that shows tooltips itself is asked once the mouse rests on a row. Otherwise the view shows the
    // row's detail.
    virtual bool isShowTootip() const;
    virtual void showTooTip(const QRect &itemRect);
    virtual void hideToolTip();

    // A scrolling view asks for further rows when the user comes near its end.
    virtual bool canLoadNextPage() const;
    virtual bool loadNextPageItems();

    // Grows with each change to the order, number, size or visibility of the rows.
    quint64 layoutRevision() const;

public slots:
    // Both repaint the views.
    void update();
    void updateGalleryView();

signals:
    // From inside insertElement or addElement, once the row is listed at its index.
    void elementInserted(int index, VGalleryModelAbstractItem *item);
    // Not emitted by clear().
    void elementRemoved(int index, VGalleryModelAbstractItem *item);
    // Emitted once, on a later turn of the event loop, for any number of changes to the layout revision.
    void changed();
    // Others may emit these two as well, to act on the gallery's owner without touching the rows.
    void indexClicked(int index);
    void indexHovered(int index);
    // For the views: one row, or all of them for -1.
    void repaintRequested(int index);

private:
    friend class VGalleryModelAbstractItem;
    void invalidateLayout();
    void requestRepaint(const VGalleryModelAbstractItem *item);

    struct Private;
    std::unique_ptr<Private> d;
};
