#pragma once

#include "controller/catalogue/volfontrecommendfont.h"
#include "fontdialog/list/fontlistitemdata.h"

#include <QList>

#include <memory>

// Where the font rows of the Font dialog's sections come from.

using SharedRecommendFonts = QList<std::shared_ptr<VOlFontRecommendFont>>;

// The row of a font that the machine has.
FontData fontDataFromName(const QString &name);
// Appends the families of the host's font table to the lists that they belong in.
void collectInstalledFonts(QList<FontData> &latin, QList<FontData> &eastAsian, QList<FontData> &all);
// The recently used fonts that the host can use now, newest first.
QList<FontData> collectRecentCloudFonts();
// Those of `recent` that `installed` holds too.
QList<FontData> recentFontsIn(const QList<FontData> &recent, const QList<FontData> &installed);
QList<FontData> toFontDataList(const SharedRecommendFonts &fonts);
// Whether the row is a cloud font that is yet to be downloaded.
bool isRecommendedRow(const QModelIndex &index);
