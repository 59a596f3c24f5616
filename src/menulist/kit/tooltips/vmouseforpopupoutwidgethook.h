#pragma once

#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QWindow;

// For a window that is shown beside an open drop-down, its anchor: keeps the window usable with the mouse
// without the drop-down closing, and closes the window when the drop-down hides. The hook is a child of the
// window.
class VMouseForPopupOutWidgetHook : public QObject
{
    Q_OBJECT
public:
    // The widget's hook, made if need be. Null for a null widget.
    static VMouseForPopupOutWidgetHook *install(QWidget *widget);

    // Usually a VPopupWidgetEx; may be null.
    void setAnchorWidget(QWidget *anchor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VMouseForPopupOutWidgetHook(QWidget *widget);

    void startWatching();
    void stopWatching();
    bool deliver(const QMouseEvent &event);
    void setHoveredChild(QWidget *child);
    void clearHoveredChild();

    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_hoveredChild;
    QWidget *m_widget;
    QPointer<QWindow> m_window;
    // The window of a parent that is a Qt popup: its grab takes the mouse events meant for m_window.
    QPointer<QWindow> m_grabbingWindow;
};
