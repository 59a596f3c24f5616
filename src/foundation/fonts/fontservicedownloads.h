#pragma once

#include <QString>

// The folder in which the host's font service keeps what it downloads. Nothing here creates it.
QString fontServiceFolder();

// The file that the host's font service keeps of a font it downloaded, whether installed or not; empty for
// an id that is not a decimal number. Asking for it creates nothing.
QString fontServiceDownloadPath(const QString &fontId);

// The service refused to install what it downloaded, which is then of no use. Removes the file only when it
// is the one that the service keeps for that id, so that no other file is ever touched, and creates nothing.
void removeRefusedDownload(const QString &fontId, const QString &path);
