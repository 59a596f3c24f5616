#include "foundation/icons.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/theme.h"

#include <QPainter>

namespace {

constexpr int kSmallIconSize = 16;
constexpr char kSmallIconFolder[] = ":/icons/16x16/";

constexpr struct
{
    const char *pattern;
    QIcon::Mode mode;
} kIconStates[] = {
    {"%1/%2_normal%3", QIcon::Normal},
    {"%1/%2_hover%3", QIcon::Active},
    {"%1/%2_click%3", QIcon::Selected},
};

} // namespace

QIcon svgIcon(const QString &name, int size)
{
    return QIcon(QStringLiteral(":/icons/%1x%1/v2/%2.svg").arg(QString::number(size), name));
}

QIcon tintedHostIcon(const QString &name)
{
    const VApplication *application = VApplication::instance();
    if (!application || !application->skin())
        return {};
    return application->skin()->liteSkin()->recolorIcon(application->loadIcon(name), "VD_IconColor");
}

QString iconPath(const QString &name, bool hover, bool dark)
{
    return kSmallIconFolder + name + (hover ? "_hover" : "") + (dark ? "_dark" : "") + ".svg";
}

QPixmap iconPixmap16(const QString &path)
{
    const int side = int(VLiteStyle::dpiScaled(kSmallIconSize));
    return QIcon(path).pixmap(side, side, QIcon::Normal, QIcon::Off);
}

QIcon stateIcon(const QString &name)
{
    const QString skinSuffix = isDarkSkin() ? "_dark" : "";
    QIcon icon;
    for (const auto &[pattern, mode] : kIconStates)
        icon.addPixmap(iconPixmap16(QString(pattern).arg(kSmallIconFolder, name, skinSuffix)), mode,
                       QIcon::Off);
    return icon;
}

void paintTrailingArrow(QPainter *painter, const QIcon &arrow, const QRect &cell)
{
    painter->save();
    if (painter->layoutDirection() == Qt::RightToLeft) {
        painter->translate(2 * cell.left() + cell.width(), 0);
        painter->scale(-1, 1);
    }
    arrow.paint(painter, cell);
    painter->restore();
}
