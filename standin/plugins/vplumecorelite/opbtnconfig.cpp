/*
 * Builds the table of tags, button texts and colours for store resources and tells when it
 * changes. update() makes every look afresh from a hue and translated texts, and looks() returns
 * what the last update() left.
 */
#include "plugins/vplumecorelite/opbtnconfig.h"

namespace {

using Colors = std::array<QColor, IVPlumeOpBtnConfig::ColorCount>;

Colors colors(const QColor &background, const QColor &text)
{
    // Both darker shades start from the same background, so they do not add up: 104 divides its
    // brightness by 1.04, 110 by 1.1.
    return {background, background.darker(104), background.darker(110), text, text, text};
}

IVPlumeOpBtnConfig::Look look(int hue, const QString &tag, const QString &action)
{
    return {{},
            {tag, action, action},
            colors(QColor::fromHsl(hue, 200, 234), QColor::fromHsl(hue, 220, 74)),
            colors(QColor::fromHsl(hue, 90, 54), QColor::fromHsl(hue, 190, 186))};
}

} // namespace

void OpBtnConfig::update()
{
    constexpr int kAmber = 32;
    constexpr int kGreen = 150;
    constexpr int kBlue = 215;
    const Looks looks{
        look(kGreen, tr("Free"), tr("Download")),    look(kGreen, tr("Free"), tr("Sign in to download")),
        look(kAmber, tr("VIP"), tr("Download")),     look(kAmber, tr("VIP"), tr("Use")),
        look(kBlue, tr("Business"), tr("Download")), look(kBlue, tr("Business"), tr("Use")),
        look(kBlue, tr("Trial"), tr("Download")),    look(kGreen, tr("Purchased"), tr("Use"))};
    // Compared before the old table is overwritten, and signalled after, so that a listener
    // calling looks() gets the new one.
    const bool changed = m_looks[Free].texts != looks[Free].texts;
    m_looks = looks;
    if (changed)
        emit sigBtnConfigChanged();
}
