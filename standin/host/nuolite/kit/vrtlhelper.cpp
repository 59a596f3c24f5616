#include "foundation/host/nuolite/vrtlhelper.h"

#include <QGuiApplication>
#include <QStyle>

bool VRTLHelper::isRightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

Qt::LayoutDirection VRTLHelper::layoutDirection()
{
    return isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment VRTLHelper::toVisualAlignment(Qt::Alignment alignment)
{
    return QStyle::visualAlignment(layoutDirection(), alignment);
}

QPoint VRTLHelper::toVisualPoint(Qt::LayoutDirection direction, const QRect &bounds, const QPoint &point)
{
    return QStyle::visualPos(direction, bounds, point);
}
