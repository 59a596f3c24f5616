#pragma once

#include <QEvent>

// An event that carries nothing but its type.
class VCommonEvent : public QEvent
{
public:
    // Sent up a widget's parent chain, it asks the host to close the popups above the widget.
    static constexpr Type ClosePopup = Type(0x8001);
    // Posted by an object to itself, to do something after the current event.
    static constexpr Type DeferredWork = Type(0xC000);

    explicit VCommonEvent(int type) : QEvent(Type(type)) {}
};
