#include "foundation/host/nuolite/vlitestyle.h"

#include "host/look/theme.h"

#include <QMenu>

using look::px;

qreal VLiteStyle::dpi()
{
    return look::Theme::instance().scale();
}

qreal VLiteStyle::dpiScaled(qreal length)
{
    return length * dpi();
}

QSize VLiteStyle::dpiScaledSize(const QSize &size)
{
    return dpiScaledSize(size.width(), size.height());
}

QSize VLiteStyle::dpiScaledSize(int width, int height)
{
    return {px(width), px(height)};
}

QPoint VLiteStyle::dpiScaledPoint(const QPoint &point)
{
    return {px(point.x()), px(point.y())};
}

QRect VLiteStyle::dpiScaledRect(const QRect &rect)
{
    return {dpiScaledPoint(rect.topLeft()), dpiScaledSize(rect.size())};
}

QMargins VLiteStyle::dpiScaledMargins(const QMargins &margins)
{
    return dpiScaledMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QMargins VLiteStyle::dpiScaledMargins(int left, int top, int right, int bottom)
{
    return {px(left), px(top), px(right), px(bottom)};
}

void VLiteStyle::stylizePopup(QMenu *menu, QStyle *style)
{
    if (menu && menu->style() != style)
        menu->setStyle(style);
}
