#pragma once

#include <QRawFont>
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
// A subset that arrives is kept only when it is usable for the text.
void downloadSubsetFont(const QString &savePath, const QString &address, const QString &text);

// Whether Qt can load the subset and it maps at least one of the characters, blanks aside.
bool isUsableSubset(const QRawFont &subset, const QString &text);
// Whether a font file lists tables that lie beyond its end, as one does that a full disk or a killed process
// cut short: Qt loads such a file, and draws nothing or rubbish from the glyphs that are missing. False for
// what is no font file at all. Reads only the file's table directory.
bool isCutFontFile(const QString &path);
// Removes a subset file that is not usable for the text, so that it is fetched again; true when it stays.
bool keepIfUsableSubset(const QString &path, const QString &text);
