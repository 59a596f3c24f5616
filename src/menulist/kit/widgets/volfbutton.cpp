/*
 * Lets a button look focused without having the focus, and marks buttons as stops for the keyboard
 * control.
 */
#include "menulist/kit/widgets/volfbutton.h"

#include "foundation/widgethelpers.h"

namespace {

constexpr int kKeyControlRadius = 4;

} // namespace

VOlfButton::VOlfButton(QWidget *parent) : VLiteButton(parent, VLiteStyle::MediumSize) {}

void VOlfButton::setKeyFocused(bool focused)
{
    m_keyFocused = focused;
    update();
}

void VOlfButton::initStyleOption(VLiteStyleOptionButton *option) const
{
    // Goes first, as the base class fills the option and could overwrite the flag.
    VLiteButton::initStyleOption(option);
    option->keyboardFocus = m_keyFocused;
}

void offerButtonsToKeyControl(QWidget *widget)
{
    // findChildren() leaves out the widget itself, hence the separate test below.
    QList<VLiteButton *> buttons = widget->findChildren<VLiteButton *>();
    if (auto *button = qobject_cast<VLiteButton *>(widget))
        buttons.append(button);
    for (VLiteButton *button : qAsConst(buttons)) {
        button->setProperty(kKeyControlItemProperty, true);
        button->setDefault(true);
        button->setBorderRadius(scaled(kKeyControlRadius));
    }
}
