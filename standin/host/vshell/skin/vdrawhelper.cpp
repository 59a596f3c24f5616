#include "foundation/host/vshell/vdrawhelper.h"

#include "host/look/skinicons.h"
#include "host/look/theme.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>

namespace {

// An icon that points somewhere has a twin for right to left.
QString findIconFile(const QString &name)
{
    for (const QString &folder : qAsConst(look::iconFolders())) {
        const QString mirrored = folder + '/' + name + "_rtl.svg";
        if (QGuiApplication::isRightToLeft() && QFileInfo::exists(mirrored))
            return mirrored;
        const QString file = folder + '/' + name + ".svg";
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}

} // namespace

QColor VDrawHelper::getColorFromTheme(const QString &themeClass, const QString &attribute,
                                      const QColor &defaultColor, bool withSubPackages)
{
    const QColor color(look::Theme::instance().value(themeClass, attribute, withSubPackages));
    return color.isValid() ? color : defaultColor;
}

int VDrawHelper::getHintFromTheme(const QString &themeClass, const QString &attribute, int defaultValue)
{
    bool ok = false;
    const int hint = look::Theme::instance().value(themeClass, attribute).toInt(&ok);
    return ok ? hint : defaultValue;
}

QIcon VDrawHelper::loadIcon(const QString &name)
{
    QStringList files;
    for (const QString &form : name.split(';')) {
        const QString file = findIconFile(form);
        if (file.isEmpty())
            break;
        files.append(file);
    }
    return files.isEmpty() ? QIcon() : look::svgIcon(files);
}

QPainterPath VDrawHelper::getBoundPath(const QRectF &rect, qreal radius, int corners)
{
    const qreal diameter = qMin(2 * radius, qMin(rect.width(), rect.height()));
    const auto size = [&](Corner corner) { return corners & corner ? diameter : 0; };
    QPainterPath path;
    const auto turn = [&](Corner corner, const QPointF &tip, int startAngle) {
        const qreal side = size(corner);
        if (side <= 0)
            return path.lineTo(tip);
        const qreal x = corner & (TopLeft | BottomLeft) ? tip.x() : tip.x() - side;
        const qreal y = corner & (TopLeft | TopRight) ? tip.y() : tip.y() - side;
        path.arcTo(x, y, side, side, startAngle, -90);
    };
    path.moveTo(rect.left(), rect.top() + size(TopLeft) / 2);
    turn(TopLeft, rect.topLeft(), 180);
    turn(TopRight, rect.topRight(), 90);
    turn(BottomRight, rect.bottomRight(), 0);
    turn(BottomLeft, rect.bottomLeft(), 270);
    path.closeSubpath();
    return path;
}

void VDrawHelper::drawColorText(QPainter *painter, const QString &text, const QColor &color,
                                const QRect &rect, int flags)
{
    const QPen pen = painter->pen();
    painter->setPen(color);
    painter->drawText(rect, flags, text);
    painter->setPen(pen);
}

QColor VDrawHelpFunc::getCommonTextColor(const QWidget *)
{
    return look::token("vd-color-text-primary");
}

void VDrawHelpFunc::drawColorText(QPainter *painter, const QString &text, const QColor &color,
                                  const QRect &rect, int flags)
{
    VDrawHelper::drawColorText(painter, text, color, rect, flags);
}

namespace vuiopt {

QRect cutRectLeft(QRect &rect, int width, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        return cutRectRight(rect, width);
    const QRect strip(rect.left(), rect.top(), width, rect.height());
    rect.setLeft(rect.left() + width);
    return strip;
}

QRect cutRectRight(QRect &rect, int width, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        return cutRectLeft(rect, width);
    rect.setRight(rect.right() - width);
    return {rect.right() + 1, rect.top(), width, rect.height()};
}

QRect cutRectTop(QRect &rect, int height)
{
    const QRect strip(rect.left(), rect.top(), rect.width(), height);
    rect.setTop(rect.top() + height);
    return strip;
}

QRect cutRectBottom(QRect &rect, int height)
{
    rect.setBottom(rect.bottom() - height);
    return {rect.left(), rect.bottom() + 1, rect.width(), height};
}

QRect calcSubRect(const QRect &rect, const QSize &size, Qt::Alignment alignment)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, rect);
}

} // namespace vuiopt
