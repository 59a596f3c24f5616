#pragma once

#include "foundation/host/vshell/vscrollgalleryview.h"

class VOlfGalleryModelItem;

// A scrolling gallery whose keys pass over everything but font rows. The keys come from an edit that keeps
// the focus, so their handlers are public.
class VOlfCustomKeyEventScrollView : public VScrollGalleryView
{
    Q_OBJECT
public:
    VOlfCustomKeyEventScrollView(VGalleryAbstractModel *model, QWidget *parent);

    // Null when the hover is on no font row.
    VOlfGalleryModelItem *hoveredRow() const;
    bool hasHoveredRow() const { return hoveredRow(); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

signals:
    // A key has scrolled the list, or the wheel was turned over it.
    void moveGalleryViewPort(bool byKey);

private:
    VOlfGalleryModelItem *fontRowAt(int index) const;
    void clickHoveredRow();
    void moveHover(bool upward);
    void scrollToRow(int index, bool upward);
};
