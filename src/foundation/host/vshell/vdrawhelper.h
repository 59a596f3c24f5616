#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QRect>

class QWidget;

// Reads the current skin's theme, and draws with it.
class VDrawHelper
{
public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8, AllCorners = 15 };

    // A palette ("CommonPalette", "CommonThemePalette") is a theme class like any other. Without
    // withSubPackages only the host's own theme is asked.
    static QColor getColorFromTheme(const QString &themeClass, const QString &attribute,
                                    const QColor &defaultColor = {}, bool withSubPackages = true);
    // A number of the theme; lengths are design pixels.
    static int getHintFromTheme(const QString &themeClass, const QString &attribute, int defaultValue = 0);

    // A host icon, or one in a folder known to the skin's resource loader; null when there is none.
    // "a;b;c" names the normal, the hovered (QIcon::Active) and the pressed (QIcon::Selected) form.
    static QIcon loadIcon(const QString &name);

    static QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners = AllCorners);
    // Uses the painter's font and leaves its pen as it was.
    static void drawColorText(QPainter *painter, const QString &text, const QColor &color, const QRect &rect,
                              int flags = Qt::AlignVCenter);
};

namespace VDrawHelpFunc {

QColor getCommonTextColor(const QWidget *mainWindow = nullptr);
void drawColorText(QPainter *painter, const QString &text, const QColor &color, const QRect &rect,
                   int flags = Qt::AlignVCenter);

} // namespace VDrawHelpFunc

namespace vuiopt {

// Each takes a strip off one side of rect and returns the strip. Given Qt::RightToLeft, left and right swap.
QRect cutRectLeft(QRect &rect, int width, Qt::LayoutDirection direction = Qt::LeftToRight);
QRect cutRectRight(QRect &rect, int width, Qt::LayoutDirection direction = Qt::LeftToRight);
QRect cutRectTop(QRect &rect, int height);
QRect cutRectBottom(QRect &rect, int height);

// A rectangle of the given size, aligned in rect.
QRect calcSubRect(const QRect &rect, const QSize &size, Qt::Alignment alignment = Qt::AlignCenter);

} // namespace vuiopt
