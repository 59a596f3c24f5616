#pragma once

#include <QString>

// The host's help with downloaded font files.
class VOlFontApplyHelper
{
public:
    // The family name that a font file states; empty when the file is no font.
    static QString getFontNameByPath(const QString &path);

    // True when the file is gone afterwards.
    static bool tryRemoveFontFile(const QString &path);

    // Removes the font files of the private folder that hold no font.
    static void deleteInvalidFontFiles();
};
