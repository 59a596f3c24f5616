#pragma once

#include "foundation/host/vshell/vgalleryview.h"

#include <QTimer>

class VOlfGalleryModel;
class VOlfGalleryModelItem;

// The font rows of one section. The keyboard focus stays in the search box, whose keys reach the view through
// handleKeyPress.
//
// Qt loads a face in a time that grows with the installed fonts, so the view uses idle moments to get the
// names of the page below and the page above ready.
class VOlfGalleryView : public VGalleryView
{
    Q_OBJECT
public:
    VOlfGalleryView(VGalleryAbstractModel *model, QWidget *parent);

    VOlfGalleryModel *galleryModel() const;

    // Takes presses and releases; false for an event that the caller is to pass on.
    bool handleKeyPress(QEvent *event);

signals:
    // Passes on each indexHovered of the model: the hovered row, or -1 for none.
    void sigIndexHovered(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *) override {}

private:
    VOlfGalleryModelItem *hoveredRow() const;
    bool navigate(QKeyEvent *press);
    void planLookAhead();
    void prepareNextRow();

    QTimer m_lookAheadTimer;
    // The part of the view that was in sight when the rows were chosen.
    QRect m_plannedFor;
    QList<int> m_rowsToPrepare;
};
