/*
 * Gives the gallery's classes their theme colours, scaled lengths and two drawing helpers. The
 * helpers take a role or unscaled constants and resolve them at each call, so nothing is cached
 * here.
 */
#include "host/vshell/gallery/gallerylook.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vdrawhelper.h"

#include <QPainter>

namespace gallery {

namespace {

constexpr int kCornerRadius = 4;

// In the order of Color.
constexpr const char *kTokens[] = {
    "vd-color-background-top", "vd-color-line-regular",         "vd-color-text-primary",
    "vd-color-text-tertiary",  "vd-color-text-disabled",        "vd-color-public-normal",
    "vd-color-state-hover",    "vd-color-state-pressed-public",
};

} // namespace

QColor color(Color role)
{
    // The role's number is the index into kTokens, so a new Color needs its token at the same
    // position.
    return VDrawHelper::getColorFromTheme("CommonThemePalette", kTokens[int(role)]);
}

int scaled(int length)
{
    return int(VLiteStyle::dpiScaled(length));
}

void fillRounded(QPainter *painter, const QRect &rect, const QColor &fill)
{
    // Keeps the antialiasing from leaking into what the caller draws next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(VDrawHelper::getBoundPath(rect, scaled(kCornerRadius)), fill);
    painter->restore();
}

void drawLine(QPainter *painter, const QRect &rect, const QString &text, Color role, Qt::Alignment alignment)
{
    // Measured with the painter's current font, so the caller must set the font first.
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    VDrawHelper::drawColorText(painter, elided, color(role), rect, int(alignment | Qt::AlignVCenter));
}

} // namespace gallery
