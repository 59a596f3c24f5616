#pragma once

#include "foundation/host/vshell/vgalleryview.h"

class QScrollBar;

// A gallery view with a scroll bar. Near the end of the list it asks the model for the next page.
class VScrollGalleryView : public VGalleryViewBase
{
    Q_OBJECT
public:
    // A scroll bar or inner view that is given is adopted; otherwise the view makes its own.
    explicit VScrollGalleryView(VGalleryAbstractModel *model, QWidget *parent = nullptr,
                                QScrollBar *scrollBar = nullptr, VGalleryView *galleryView = nullptr);
    ~VScrollGalleryView() override;

    VGalleryView *galleryView() const;
    QScrollBar *verticalScrollBar() const;

    // Brings the row to the top, as far as the list allows.
    void scrollToIndex(int index);
    // Scrolls no further than it takes to show the whole row.
    void ensureIndexVisible(int index);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
