#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

// Holds a command's content, usually a web widget, in a host popup, and outlives that popup so that the next
// one finds the page already loaded. It deletes itself when it has been hidden for too long, and the command
// that made it deletes it at the latest when the command goes.
class VPlumeCommonIndependWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VPlumeCommonIndependWidget(QWidget *parent);

    void setContentWidget(QWidget *widget);
    QWidget *contentWidget() const { return m_content; }
    // False once the first popup has quit: from then on each new popup needs attachToPopup.
    bool isIndependent() const { return m_independent; }
    void attachToPopup(QWidget *popup);

signals:
    // Never emitted.
    void loadFinished(bool ok);
    // From onPopupQuit, once the widget has left the popup that is going and is hidden.
    void popupHide();
    // When the widget with content has stayed hidden for the configured time, just before it deletes itself.
    void timeOut();

public slots:
    void onUpdateWidgetSize();
    void onPopupQuit();
    void onBackGround();
    void ensureWindowOrder();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *firstChildWidget();

    bool m_independent = true;
    QTimer m_hideTimer;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_firstChild;
};
