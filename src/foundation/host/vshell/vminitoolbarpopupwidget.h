#pragma once

#include "foundation/host/vshell/vpopupwidget.h"

// The small tool bar that comes up over a selection. While its property "isMiniToolBarNeedHided" is true it
// closes as soon as a font was chosen in it.
class VMiniToolBarPopupWidget : public VPopupWidget
{
    Q_OBJECT
public:
    explicit VMiniToolBarPopupWidget(QWidget *parent);
};
