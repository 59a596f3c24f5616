#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"

#include <QPointer>

class VGalleryView;
class VOlfGalleryModelItem;
class VOlfSubsetFontDrawer;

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
};
