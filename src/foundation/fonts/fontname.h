#pragma once

#include <QString>

// Whether a name from outside (a server, a page, a font file) may become part of a file name. It may not be
// empty or "..", nor hold a directory separator or a control character.
bool isSafeFontName(const QString &name);

// Whether an id from outside may become part of a file name: decimal digits and nothing else.
bool isDecimalFontId(const QString &id);

// The one font that rows and preview cards treat in a way of its own.
bool isFixedFontId(const QString &id);

// Whether a document's font name and a catalogue's name the same family. Family names match as in CSS and
// fontconfig: in any letter case, and without the blanks at their ends or the doubled ones inside.
bool isSameFamily(const QString &a, const QString &b);

// The family name stored in a font file.
QString fontNameOfFile(const QString &path);

// The suffix of every downloaded font file.
QString ttfSuffix();
