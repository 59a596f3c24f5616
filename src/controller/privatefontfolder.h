#pragma once

#include <QString>

// The file that holds a downloaded font; empty for a name that fails isSafeFontName.
QString privateFontFilePath(const QString &name);
bool isFontFileInPrivateFolder(const QString &name);
