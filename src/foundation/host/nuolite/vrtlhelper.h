#pragma once

#include <QPoint>
#include <QRect>

// Helpers for right-to-left layouts. They follow the application's layout direction.
class VRTLHelper
{
public:
    static bool isRightToLeft();
    static Qt::LayoutDirection layoutDirection();
    // Swaps left and right in a right-to-left layout; the result is absolute.
    static Qt::Alignment toVisualAlignment(Qt::Alignment alignment);
    static QPoint toVisualPoint(Qt::LayoutDirection direction, const QRect &bounds, const QPoint &point);
};
