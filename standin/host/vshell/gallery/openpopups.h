#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>

class QMouseEvent;
class QWidget;
class VPopupWidget;

// Whether the widget is the ancestor or descends from it, also across windows.
bool liesIn(const QWidget *widget, const QWidget *ancestor);

// Watches the application while popups are open, and closes those that the user has turned away from.
class OpenPopups : public QObject
{
public:
    static OpenPopups *instance();

    void add(VPopupWidget *popup, QWidget *opener);
    // The popups that were opened from it close too.
    void remove(VPopupWidget *popup);
    // A press outside closes only the hooked ones.
    void setHooked(VPopupWidget *popup, bool hooked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<VPopupWidget> popup;
        QPointer<QWidget> opener;
        bool hooked;
    };

    OpenPopups();

    int indexOf(const VPopupWidget *popup) const;
    QList<Entry> outsiders(const QWidget *widget) const;
    bool onPress(const QWidget *widget, QEvent::Type type);
    static void carryToGallery(const QMouseEvent &event);
    static void closeAll(const QList<Entry> &entries);

    QList<Entry> m_open;
    QTimer m_activationTimer;
};
