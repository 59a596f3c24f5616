#pragma once

#include <QString>

// The cached files by which a cloud font is shown before it is installed. All are named by the font's id in
// decimal; any other stem gives an empty path. The folders exist once a path has been asked for.
QString previewImagePath(const QString &fontId);
QString menuListImagePath(const QString &fontId);
QString subsetFontPath(const QString &fontId);

// The folder of the Font dialog's own subset fonts, with a separator at its end.
QString customSubsetDir();

// Fetch a file into the cache unless it is already on its way. Nothing is reported: it is there later, or
// not.
void downloadPreviewImage(const QString &savePath, const QString &address);
void downloadMenuListImage(const QString &savePath, const QString &address);
void downloadSubsetFont(const QString &savePath, const QString &address);
