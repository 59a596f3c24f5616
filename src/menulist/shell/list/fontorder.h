#pragma once

#include "foundation/fonts/fontsequence.h"

// Whether the name begins with one of the common CJK ideographs.
bool isCjkLeadingName(const QString &name);

// The order of the locale; under a Chinese user interface, Chinese names come before all others.
void sortByFontName(FontSequence &fonts);
// Whether that order puts Chinese names first, by the user interface's language now.
bool chineseNamesFirst();
// That order, for a language that puts Chinese names first or not. It may be used on any thread.
FontSequence::Less fontNameOrder(bool chineseFirst);
