#include "foundation/host/vshell/vminitoolbarpopupwidget.h"

VMiniToolBarPopupWidget::VMiniToolBarPopupWidget(QWidget *parent) : VPopupWidget(parent)
{
    setProperty("isMiniToolBarNeedHided", true);
}
