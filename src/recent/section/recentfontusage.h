#pragma once

#include <QString>

class VOlGalleryModelRecentFontItem;

// The usage events of the classic drop-down's recent fonts: a click on one of the buttons, and on a font.
void reportRecentCloudClick(const QString &element);
void reportRecentFontClick(const VOlGalleryModelRecentFontItem *item);
