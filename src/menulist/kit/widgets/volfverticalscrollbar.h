#pragma once

#include <QScrollBar>
#include <QTimer>

class VOlfScrollArea;

// A thin bar that lies over the list. It shows while the list scrolls, widens under the mouse and goes two
// seconds after the last movement. The owner makes it the area's vertical bar and turns that policy off.
class VOlfVerticalScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit VOlfVerticalScrollBar(VOlfScrollArea *area);

    // While this is set, scrolling neither shows the bar nor emits sigGalleryViewPortChange.
    void setKeyScrolling(bool keyScrolling) { m_keyScrolling = keyScrolling; }
    // In widget pixels.
    void setBarWidth(int width);
    // Use this and not the area's policy, which the viewport's margins have to follow.
    void setShown(bool shown);

    QSize sizeHint() const override;

signals:
    // Each time the list scrolls while key scrolling is not set, so byKey is always false.
    void sigGalleryViewPortChange(bool byKey);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onValueChanged();
    void onHideTimeout();
    void overlayContent();

    QTimer m_hideTimer;
    VOlfScrollArea *m_area;
    bool m_keyScrolling = false;
};
