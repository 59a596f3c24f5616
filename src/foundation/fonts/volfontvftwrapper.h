#pragma once

#include <QString>

#include <functional>

// Walks the host's table of font families.
class VOlFontVFTWrapper
{
public:
    struct VOlFontEnumData
    {
        bool isPrivate = false; // downloaded into the private font folder
        bool isSecondSource = false;
        bool isSystem = false; // neither of the two above
        bool isOpenType = false;
        int index = 0;
        QString name;
        QString path; // of a private font only
    };

    // Calls back for each family in table order, until the callback answers false.
    static void enumFonts(const std::function<bool(const VOlFontEnumData &)> &callback, int startIndex = 0);
};
