#pragma once

#include "foundation/host/nuolite/vlitepopupwidget.h"

#include <QPointer>
#include <QTimer>

class VOlfToolTip;

// A widget's property: the rectangle, in its own coordinates, to which its tooltip belongs.
inline constexpr char kToolTipRectProperty[] = "ToolTipUseCustomRect";

// Shows a widget's toolTip() in a VOlfToolTip, or a content widget that can be used with the mouse. Of all
// hooks' tooltips, one shows at a time. The hook is a child of its widget.
class VOlfToolTipHook : public QObject
{
    Q_OBJECT
public:
    // The widget's hook, made if need be. Null for a null widget.
    static VOlfToolTipHook *install(QWidget *widget);

    void setPopupDirection(VLitePopupWidget::PopupDir direction);
    // Takes the widget over and shows it in place of the text. Call it once the hooked widget is inside its
    // drop-down, with which the tooltip then closes.
    void setContentWidget(QWidget *content);

    void showToolTip();
    // Hides a text at once, and a content widget as soon as the mouse is found outside it.
    void restartTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VOlfToolTipHook(QWidget *widget);

    VOlfToolTip *ensureToolTip();
    bool prepareContent();
    void showText();
    void hideUnlessHovered();

    QWidget *m_widget;
    QPointer<QWidget> m_content;
    QPointer<VOlfToolTip> m_toolTip;
    QTimer m_checkTimer;
};
