#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// An icon of the menu list's set, which has a folder for each size.
QIcon svgIcon(const QString &name, int size);

// An icon of the host, in the colour that the skin gives to icons.
QIcon tintedHostIcon(const QString &name);

// The resource path of one variant of a 16-pixel icon.
QString iconPath(const QString &name, bool hover, bool dark);

// The icon at that path, 16 design pixels square; null when the path names no icon.
QPixmap iconPixmap16(const QString &path);

// A 16-pixel icon for the current skin: Normal at rest, Active when hovered, Selected when pressed.
QIcon stateIcon(const QString &name);

// Paints an arrow that points right, or left if the painter runs right to left.
void paintTrailingArrow(QPainter *painter, const QIcon &arrow, const QRect &cell);
