#pragma once

#include "foundation/fonts/fontsequence.h"

// The common CJK ideographs, by which a name is put first under a Chinese user interface.
constexpr QChar kFirstCjkLeading(0x4E00);
constexpr QChar kLastCjkLeading(0x9FA5);

// Whether the name begins with one of them.
bool isCjkLeadingName(const QString &name);

// The order of the locale; under a Chinese user interface, Chinese names come before all others.
void sortByFontName(FontSequence &fonts);
// Whether that order puts Chinese names first, by the user interface's language now.
bool chineseNamesFirst();
// That order, for a language that puts Chinese names first or not. It may be used on any thread.
FontSequence::Less fontNameOrder(bool chineseFirst);
