#pragma once

#include <QString>

class VFontHelper
{
public:
    // The family in which the widget kit writes its own texts.
    static QString uiFontFamily();
};
