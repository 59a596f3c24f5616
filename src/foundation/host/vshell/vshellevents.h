#pragma once

#include <QEvent>
#include <QMouseEvent>

// The host's own event types.
namespace VShellEvent {
// A VCarriedMouseEvent, sent to a gallery view.
constexpr QEvent::Type CarriedMouse = QEvent::Type(32768);
// Closes each popup that it passes on its way up.
constexpr QEvent::Type ClosePopup = QEvent::Type(32769);
} // namespace VShellEvent

// A mouse event that went to a window holding the mouse grab, offered to the widget under the pointer.
class VCarriedMouseEvent : public QEvent
{
public:
    explicit VCarriedMouseEvent(const QMouseEvent &event)
        : QEvent(VShellEvent::CarriedMouse)
        , mouseEvent(event)
    {}

    const QMouseEvent &mouseEvent;
};

// Sends the event to the receiver and then to each of its ancestors, until one accepts it or, if asked, a
// window has had it. Returns whether one accepted it.
bool sendPropagatedEvent(QObject *receiver, QEvent *event, bool stopAtWindow);
