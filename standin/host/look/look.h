#pragma once

#include <QString>

// What only the stand-in's own programs and tests may do to the skin.
namespace look {

// Gives the application the skin's style, palette and font. Call once, when the application object exists.
void install();

bool isDark();
// Changes the palette, emits VSkin::skinChanged and sends VSkin::SkinChangeEvent to every widget.
void setDark(bool dark);

// The factor of VLiteStyle::dpiScaled(), 1 at first. Widgets that exist already keep their sizes.
// Screens are scaled by Qt, so this is only for trying the add-on as a host without that would run it.
void setScaleFactor(qreal factor);

// Installs the stand-in's and Qt's own translations for a language such as "zh_CN".
void installTranslations(const QString &language);

} // namespace look
