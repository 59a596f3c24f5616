#pragma once

#include "foundation/host/nuolite/vlitebutton.h"

// A link in the download toast, underlined while the pointer is on it.
class VOlFMissFontToastButton : public VLiteButton
{
    Q_OBJECT
public:
    using VLiteButton::VLiteButton;

signals:
    // On the GUI thread, each time the button is shown, before it is painted.
    void sigLabelShow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
