#pragma once

#include "foundation/fonts/fontsequence.h"

// Whether the name begins with one of the common CJK ideographs.
bool isCjkLeadingName(const QString &name);

// The order of the locale; under a Chinese user interface, Chinese names come before all others.
void sortByFontName(FontSequence &fonts);
