#pragma once

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be opened.
QByteArray readFileBytes(const QString &path);

// Stores where the host would keep that framework library, and answers whether it is there.
bool frameworkLibraryPath(const QString &libraryName, QString &path);

// Whether the key reads "1" in an ini file, given relative to the folder of another plug-in's library.
bool pluginIniSwitch(const QString &pluginName, const QString &key, const QString &relativeIniPath);
