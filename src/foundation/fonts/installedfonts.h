#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>

// The names of the fonts installed for the machine or the user; downloaded fonts are not among them.
QSet<QString> scanInstalledFonts();

// Whether one of those names begins with this one, ignoring case. They are read once in a process, by the
// first call or by loadSystemFontNames, whichever comes first.
bool isSystemFontInstalled(const QString &name);
// Reads them now, so that the first isSystemFontInstalled finds them ready. It grows with the fonts.
void loadSystemFontNames();

// The usable families whose name holds the keyword, best match first, as the web pages list them.
QJsonArray localFontListJson(const QString &keyword);
