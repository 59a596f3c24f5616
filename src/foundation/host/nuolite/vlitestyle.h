#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMenu;
class QStyle;

// Turns design pixels (lengths at 100 %) into widget pixels.
class VLiteStyle
{
public:
    // The heights of the kit's controls: 24, 32 and 40 design pixels.
    enum SizeType { SmallSize = 1, MediumSize = 2, LargeSize = 3 };

    static qreal dpi();
    // May be fractional; the other forms truncate.
    static qreal dpiScaled(qreal length);
    static QSize dpiScaledSize(const QSize &size);
    static QSize dpiScaledSize(int width, int height);
    static QPoint dpiScaledPoint(const QPoint &point);
    static QRect dpiScaledRect(const QRect &rect);
    static QMargins dpiScaledMargins(const QMargins &margins);
    static QMargins dpiScaledMargins(int left, int top, int right, int bottom);

    // Gives a menu the look of the host's popups.
    static void stylizePopup(QMenu *menu, QStyle *style);
};
