#pragma once

#include <QString>

// Where online fonts are kept. Folders end in a separator.
class VOlFontPath
{
public:
    static QString getPrivateFontPath();
    static QString getFontCachePath();

    // The private folder, the name and ".ttf"; empty for a name that is no plain file name.
    static QString getOnlineFontPath(const QString &fontName);

    // Creates the folder when it is missing and returns the path unchanged.
    static QString accessDirPath(const QString &folder);
};
