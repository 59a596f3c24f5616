#pragma once

#include <QIcon>
#include <QStringList>

namespace look {

// The folders in which icons are looked for by name; the host's own comes first.
QStringList &iconFolders();

// An icon of up to three SVG files: normal, hovered and pressed. "currentColor" in them is the skin's icon
// colour.
QIcon svgIcon(const QStringList &files);

// The shape of an icon in a palette colour, looked up whenever it is drawn.
QIcon tintedIcon(const QIcon &icon, const QString &colorToken);

} // namespace look
