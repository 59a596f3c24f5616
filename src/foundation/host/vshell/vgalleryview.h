#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// What the plain and the scrolling view have in common. A view does not own its model and outlives it safely.
class VGalleryViewBase : public QWidget
{
    Q_OBJECT
public:
    VGalleryAbstractModel *model() const;

protected:
    VGalleryViewBase(VGalleryAbstractModel *model, QWidget *parent);

private:
    QPointer<QObject> m_model;
};

// Lays out and paints the rows of a model, and takes the mouse and the keys to them. The layout is made when
// it is next needed and only exposed rows are painted, so a view may be as tall as ten thousand rows.
// Its size hint is the size of the whole list. It paints no background and takes no focus by default.
class VGalleryView : public VGalleryViewBase
{
    Q_OBJECT
public:
    explicit VGalleryView(VGalleryAbstractModel *model, VGalleryViewType type = VGalleryViewType::Default,
                          QWidget *parent = nullptr);
    ~VGalleryView() override;

    // The row's rectangle in the whole list; subtract viewPort() for widget coordinates. Empty for a hidden
    // row.
    QRect itemGemetry(int index) const;
    // The row at a point of the widget, or -1.
    int indexAt(const QPoint &pos) const;

    // How far the list is scrolled.
    int viewPort() const;
    void setViewPort(int offset);

    // Hovers the next (1) or previous (-1) row that can be reached. False at the end of the list.
    bool moveHover(int step);

    QSize sizeHint() const override;

public slots:
    // Follows the model now rather than on the next turn. Cheap when nothing has changed.
    void renderWidgets();

signals:
    // Also emitted when rows may have moved under an unchanged offset.
    void viewPortChanged();
    // Up or Down was pressed with no further row in that direction.
    void reachToViewTop(Qt::Key key);
    void reachToViewBottom(Qt::Key key);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Up and Down move the hover; Return and Enter without Shift click the hovered row.
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class VScrollGalleryView;
    // Hovers the row that has come to lie under the resting mouse.
    void followMouse();

    struct Private;
    std::unique_ptr<Private> d;
};
