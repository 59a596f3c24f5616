#pragma once

#include <QWidget>

#include <memory>

// A drop-down window around one content widget. It takes the keyboard focus but, whatever flags it is given,
// does not grab the mouse, so tooltips, bubbles and cards beside it stay usable. It closes on Escape, on
// VShellEvent::ClosePopup, on a press outside it and when another window becomes active.
class VPopupWidget : public QWidget
{
    Q_OBJECT
public:
    // This host has one popup type, 0. A secondary popup opens beside another one, leaves it the focus and
    // closes with it.
    explicit VPopupWidget(QWidget *parent, int popupType = 0, Qt::WindowFlags flags = Qt::Popup,
                          bool secondary = false);
    ~VPopupWidget() override;

    QWidget *contentWidget() const;
    // Adopts the widget. The previous content is hidden, not deleted.
    void setContentWidget(QWidget *widget);

    // Without a border the content fills the whole popup.
    void setDrawBorder(bool draw);
    void setThemeSurface(bool fill);

    // The two ways of showing that size the popup, keep it on the screen and make it follow its content.
    // After a plain show() the geometry is the caller's.
    void showBelow(QWidget *opener);
    // At a global point, or before the anchor where the screen has no room there.
    void show(const QRect &anchor, const QPoint &pos);
    using QWidget::show;
    // A popup that hides gives the focus back to its parent's window, which may be another popup.
    void setVisible(bool visible) override;

signals:
    // Before the popup is sized for showing.
    void updateContentWidgetSize();
    // From the popup's hide event, each time it hides.
    void aboutToHide();
    // From the destructor, while the children still exist.
    void aboutToDestory();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The popup of the host's combo boxes and menus.
class VPopupWidgetEx : public VPopupWidget
{
    Q_OBJECT
public:
    using VPopupWidget::VPopupWidget;
};

// A borderless popup for a web page.
class VCefPopupWidgetEx : public VPopupWidgetEx
{
    Q_OBJECT
public:
    explicit VCefPopupWidgetEx(QWidget *parent, int popupType = 0, Qt::WindowFlags flags = Qt::Popup);
};

// The web popup of a tool bar button.
class VCefPopupWidgetExTr : public VCefPopupWidgetEx
{
    Q_OBJECT
public:
    using VCefPopupWidgetEx::VCefPopupWidgetEx;
};

// Closes popups on a press outside them. A popup is hooked whenever it is shown.
class VMouseHook
{
public:
    static void hook(VPopupWidget *popup);
    // Presses outside leave the popup open until it is hooked again.
    static void unHook(VPopupWidget *popup);
};
