#pragma once

#include "foundation/host/nuolite/vlitebutton.h"

// The property that is true on every widget at which the menu list's keyboard control stops.
inline constexpr char kKeyControlItemProperty[] = "VOlfMenuKeyControlItem";

// A button that can show the menu list's keyboard cursor, while the real focus stays in the search box.
class VOlfButton : public VLiteButton
{
    Q_OBJECT
public:
    explicit VOlfButton(QWidget *parent = nullptr);

    void setKeyFocused(bool focused);

protected:
    void initStyleOption(VLiteStyleOptionButton *option) const override;

private:
    bool m_keyFocused = false;
};

// Makes stops for the keyboard control of the widget, if it is a button, and of all buttons inside it.
void offerButtonsToKeyControl(QWidget *widget);
