#pragma once

#include <QString>

#include <algorithm>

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

// Of the items, the first whose name is `name` exactly, else the first of the same family; `end` for none.
// Two fonts may differ in case alone, and each is found by its own name.
template <typename Iterator, typename NameOf>
Iterator findFamily(Iterator begin, Iterator end, const QString &name, NameOf nameOf)
{
    const Iterator exact = std::find_if(begin, end, [&](const auto &item) { return nameOf(item) == name; });
    if (exact != end)
        return exact;
    return std::find_if(begin, end, [&](const auto &item) { return isSameFamily(nameOf(item), name); });
}

// The family name stored in a font file.
QString fontNameOfFile(const QString &path);

// The suffix of every downloaded font file.
QString ttfSuffix();
