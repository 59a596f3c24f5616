#pragma once

#include <QColor>
#include <QString>

// "#rrggbb", and "rgba(r,g,b,a)" with alpha from 0 to 255, for style sheets and rich text.
QString colorToHex(const QColor &color);
QString colorToRgba(const QColor &color);

// Colours of the current skin, from "CommonPalette" and "CommonThemePalette".
QColor commonPaletteColor(const QString &name, const QColor &fallback = {});
QString commonPaletteRgba(const QString &name, const QColor &fallback = {});
QColor themePaletteColor(const QString &name, const QColor &fallback = {});

bool isDarkSkin();
// The text of a button in a heading of the classic drop-down or the Font dialog's list.
QColor titleButtonColor(bool hovered);

// Both answer true when the skin is as asked afterwards, also when it already was.
bool addSkinSubPackage(const QString &name, const QString &folder, const QString &extra);
bool removeSkinSubPackage(const QString &name);
