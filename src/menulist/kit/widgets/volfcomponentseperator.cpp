/*
 * Fills its whole rectangle with the theme's light line colour, which is looked up at each paint
 * and not kept.
 */
#include "menulist/kit/widgets/volfcomponentseperator.h"

#include "foundation/theme.h"

#include <QPainter>

VOlfComponentSeperator::VOlfComponentSeperator(QWidget *parent) : VLiteWidget(parent) {}

void VOlfComponentSeperator::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themePaletteColor("vd-color-line-light"));
}
