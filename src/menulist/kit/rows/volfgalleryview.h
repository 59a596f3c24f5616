#pragma once

#include "foundation/host/vshell/vgalleryview.h"

class VOlfGalleryModel;
class VOlfGalleryModelItem;

// The font rows of one section. The keyboard focus stays in the search box, whose keys reach the view through
// handleKeyPress.
class VOlfGalleryView : public VGalleryView
{
    Q_OBJECT
public:
    VOlfGalleryView(VGalleryAbstractModel *model, QWidget *parent);

    VOlfGalleryModel *galleryModel() const;

    // Takes presses and releases; false for an event that the caller is to pass on.
    bool handleKeyPress(QEvent *event);

signals:
    void sigIndexHovered(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *) override {}

private:
    VOlfGalleryModelItem *hoveredRow() const;
    bool navigate(QKeyEvent *press);
};
