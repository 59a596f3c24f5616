#pragma once

#include <QString>

// The fonts of the widget kit.
class VFontHelper
{
public:
    // The family in which the widget kit writes its own texts.
    static QString uiFontFamily();
};
