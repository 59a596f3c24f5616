#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"

#include <QPointer>

class VGalleryView;
class VOlfGalleryModelItem;
class VOlfSubsetFontDrawer;

// A long list whose model holds only the rows in or near view, and makes the others when they are reached.
// A place counts every row of the list, made or not.
class RowWindow
{
public:
    virtual int placeCount() const = 0;
    // The place of the row at a model index; -1 for an index that holds no font row.
    virtual int placeOf(int modelIndex) const = 0;
    // Makes the row at that place if need be and gives its model index; -1 for a place out of range.
    virtual int bind(int place) = 0;
    // Makes the rows that the view has in sight and near it, before they are painted.
    virtual void followSight() = 0;

protected:
    ~RowWindow() = default;
};

// A list of font rows. It leaves tooltips to the hovered row, and repaints when a font's face arrives.
class VOlfGalleryModel : public VGalleryAbstractModel
{
    Q_OBJECT
public:
    // The parent is the widget that holds the view, or the view itself.
    explicit VOlfGalleryModel(QObject *parent);

    // Null for anything but a font row.
    VOlfGalleryModelItem *itemAt(int index) const;
    VOlfGalleryModelItem *hoveredRow() const;
    // The first and the last visible font row; -1 without any.
    int firstNavigableIndex() const;
    int lastNavigableIndex() const;
    int nextNavigableIndex(int from, int step) const;
    // The first or the last row of the whole list, made if need be; -1 without any.
    int reachEnd(bool last);
    // Makes the row a step away from the one at the index, or, for no index, the row at that end of the list.
    void bindBeside(int index, int step);

    // Not owned; null for a list that holds all its rows.
    RowWindow *rowWindow() const { return m_window; }
    void setRowWindow(RowWindow *window) { m_window = window; }

    VGalleryView *galleryView() const;
    // What draws the rows' names, found once for all of them; null once the application quits.
    VOlfSubsetFontDrawer *nameDrawer() const;

    bool isShowTootip() const override { return true; }
    void showTooTip(const QRect &itemRect) override;
    void hideToolTip() override;

private:
    // Found once: the search for it passes every row.
    mutable QPointer<VGalleryView> m_view;
    const QPointer<VOlfSubsetFontDrawer> m_nameDrawer;
    RowWindow *m_window = nullptr;
};
