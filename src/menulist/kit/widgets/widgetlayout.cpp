/*
 * Turns leading and trailing margins into scaled left and right ones, and detaches discarded
 * widgets before their deletion.
 */
#include "menulist/kit/widgets/widgetlayout.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/nuolite/vrtlhelper.h"

#include <QWidget>

QMargins visualMargins(int leading, int top, int trailing, int bottom)
{
    // Right to left, a leading 8 and a trailing 4 become left 4 and right 8 before scaling.
    if (VRTLHelper::isRightToLeft())
        std::swap(leading, trailing);
    return VLiteStyle::dpiScaledMargins(leading, top, trailing, bottom);
}

void discardWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}
