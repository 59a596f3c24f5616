#pragma once

#include <QString>

// The file that the host's font service keeps of a font it downloaded, whether installed or not; empty for
// an id that is not a decimal number. The folder exists once a path has been asked for.
QString fontServiceDownloadPath(const QString &fontId);

// The service refused to install what it downloaded, which is then of no use. Removes the file only when it
// is the one that the service keeps for that id, so that no other file is ever touched.
void removeRefusedDownload(const QString &fontId, const QString &path);
