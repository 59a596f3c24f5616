#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

#include <memory>

// A frameless, translucent window around one content widget.
class VLiteWidgetContainerWindow : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VLiteWidgetContainerWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Popup);

    // Takes the widget over. The previous content is deleted later.
    void setContentWidget(QWidget *content);
    QWidget *contentWidget() const;
};

// A bubble that opens beside an anchor and can point at it. Its contents margins are the bubble's padding.
class VLitePopupWidget : public VLiteWidgetContainerWindow
{
    Q_OBJECT
public:
    // The side of the anchor on which the bubble opens. Left and right swap in a right-to-left layout.
    enum PopupDir { PopupLeft = 1, PopupRight = 2, PopupAbove = 3, PopupBelow = 4 };
    Q_ENUM(PopupDir)

    explicit VLitePopupWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Popup);
    ~VLitePopupWidget() override;

    void setArrowVisible(bool visible);
    void setPopupAnimationEnabled(bool on);
    void setPopupAnimationDuration(int ms);
    // With mayFlip the bubble opens on the opposite side when the screen has no room for it.
    void setPopupDirection(PopupDir direction, bool mayFlip = true);
    PopupDir popupDirection() const;
    // A global point that the next popup() points at, in place of the anchor's edge.
    void setCustomAnchorPos(const QPoint &position);
    // Moves the bubble against its anchor point; the arrow keeps pointing at that point.
    void setAnchorOffset(const QPoint &offset);

    void popup(QWidget *anchor);
    void hidePopup();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
