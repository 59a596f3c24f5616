/*
 * Turns colours into text, looks up colours and hints of the current skin, and adds or removes
 * sub-packages on the application's skin object. Colour lookups go through the drawing helper,
 * while the sub-package functions search for the skin object at each call and fail if there is
 * none.
 */
#include "foundation/theme.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vskin.h"

#include <QCoreApplication>

namespace {

VSkin *applicationSkin()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application ? application->findChild<VSkin *>() : nullptr;
}

} // namespace

QString colorToHex(const QColor &color)
{
    // Drops the alpha: the white at 0.3 that titleButtonColor gives on a dark skin becomes
    // "#ffffff". colorToRgba keeps it.
    return color.name(QColor::HexRgb);
}

QString colorToRgba(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor commonPaletteColor(const QString &name, const QColor &fallback)
{
    return VDrawHelper::getColorFromTheme(QStringLiteral("CommonPalette"), name, fallback, true);
}

QString commonPaletteRgba(const QString &name, const QColor &fallback)
{
    return colorToRgba(commonPaletteColor(name, fallback));
}

QColor themePaletteColor(const QString &name, const QColor &fallback)
{
    return VDrawHelper::getColorFromTheme(QStringLiteral("CommonThemePalette"), name, fallback, true);
}

bool isDarkSkin()
{
    // A theme without this hint gives the default 0 and counts as light.
    return VDrawHelper::getHintFromTheme(QStringLiteral("PlumeBaseConfig"), QStringLiteral("is-dark-skin"), 0)
           != 0;
}

QColor titleButtonColor(bool hovered)
{
    // Colours built from a plain RGB number are opaque, so only the dark skin's need an alpha set.
    if (!isDarkSkin())
        return QColor(hovered ? 0x699EF4 : 0x8B95A8);
    QColor color(hovered ? 0x5598F2 : 0xFFFFFF);
    color.setAlphaF(hovered ? 0.95 : 0.3);
    return color;
}

bool addSkinSubPackage(const QString &name, const QString &folder, const QString &extra)
{
    VSkin *skin = applicationSkin();
    if (name.isEmpty() || !skin)
        return false;
    // Presence is judged by name alone; if the name is already there, the folder and extra given
    // here are not used.
    return skin->hasSubPackage(name) || skin->addSubPackage(name, folder, extra);
}

bool removeSkinSubPackage(const QString &name)
{
    VSkin *skin = applicationSkin();
    if (name.isEmpty() || !skin)
        return false;
    return !skin->hasSubPackage(name) || skin->removeSubPackage(name);
}
