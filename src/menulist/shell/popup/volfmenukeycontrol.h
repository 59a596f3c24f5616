#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QKeyEvent;
class QWidget;

// Walks a panel with Up and Down and acts on Return, while the keyboard focus stays in the search box. Its
// items are the panel's visible widgets that have the property "VOlfMenuKeyControlItem".
class VOlfMenuKeyControl : public QObject
{
    Q_OBJECT
public:
    explicit VOlfMenuKeyControl(QWidget *panel);

    // The control rests while this widget is hidden.
    void setWatchedWidget(QWidget *widget);
    // The widget that holds the keyboard focus.
    void setLineEdit(QWidget *lineEdit);

    // In reading order, collected anew.
    QList<QWidget *> items();
    // Lets the control hear of clicks on the present items.
    void installItemFilters();

    QWidget *current() const { return m_current; }
    void setCurrent(QWidget *item, bool upward);
    void focusPrevious() { move(true); }
    void focusNext() { move(false); }

signals:
    // On the GUI thread, when the current item or the hovered row lies away from the mouse: asks for its
    // rectangle, in global coordinates, to be scrolled into view.
    void sigGeometryChanged(QWidget *item, const QRect &globalRect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QPointer<QWidget> &slot, QWidget *widget);
    void move(bool upward);
    void onRowHovered(int row);
    void notifyGeometry(QWidget *item, const QRect &rect);
    bool handleKeyPress(const QKeyEvent *event);
    bool activateCurrent();

    QPointer<QWidget> m_watched;
    QPointer<QWidget> m_lineEdit;
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_current;
};
