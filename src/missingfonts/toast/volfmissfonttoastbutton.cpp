/*
 * Draws a button as a link, underlined while hovered or pressed, and announces each showing
 * through a signal.
 */
#include "missingfonts/toast/volfmissfonttoastbutton.h"

void VOlFMissFontToastButton::paintEvent(QPaintEvent *event)
{
    VLiteStyleOptionButton option;
    initStyleOption(&option);
    // Compared with the present font first, since setting it on every paint would keep the button
    // repainting.
    const bool underlined = option.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    // Setting a font asks for another paint.
    if (QFont face = font(); face.underline() != underlined) {
        face.setUnderline(underlined);
        setFont(face);
    }
    VLiteButton::paintEvent(event);
}

void VOlFMissFontToastButton::showEvent(QShowEvent *event)
{
    emit sigLabelShow();
    setCursor(Qt::PointingHandCursor);
    VLiteButton::showEvent(event);
}
