#pragma once

#include <QString>

// The host's own knowledge of which fonts are usable.
class VxOnlineFontController
{
public:
    // The place of a font among all that the host can use now, system or private; -1 for any other.
    static int indexOfFont(const QString &name);
};
