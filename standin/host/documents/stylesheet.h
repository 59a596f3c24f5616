#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// What a document's style sheets hold for a page on a screen, in a form that Qt's reader takes whole. Qt
// stops reading a sheet at the first rule that it cannot parse, and drops every rule after it; it reads no
// @media rule either.
namespace stylesheet {

// Whether a media query list, of an @media rule or of a `media` attribute, holds for the page on a screen.
// An empty list holds everywhere. A query that asks about the window, as "(max-width: 600px)" does, is not
// meant for a page.
bool isForScreen(const QString &queries);

// Whether a family of a font list is a word of CSS's rather than a font's name: a generic family, a browser's
// name for the system face, or a keyword that any property takes. Each names a face that any system has, or
// the text's inherited one.
bool isFamilyKeyword(const QString &family);

// The names that a document's elements have, in lower case: their class names and ids, and their types with
// those that Qt's HTML reader adds of its own.
struct DocumentNames
{
    QSet<QString> classesAndIds;
    QSet<QString> elements;
};

// The rules of the sheet that Qt can read and that hold on a screen, the screen's @media rules taken out of
// theirs. A selector or a declaration that Qt cannot read is left out of its rule, and a font-family that
// is a CSS keyword (inherit, initial, unset, revert) too, so that the text takes its parent's font. Given the
// names of a document's elements, a selector that asks for a class, an id or a type that none has is left out
// as well, since Qt applies a sheet only while it reads the document.
QString readable(const QString &sheet, const DocumentNames *names = nullptr);

// A face that a sheet brings, from an @font-face rule.
struct FontFace
{
    QString family;
    // The addresses of its files that Qt may draw, as the sheet writes them, in the order to try them.
    QStringList sources;
    // Neither bold nor italic.
    bool isRegular;
};

// The faces that the sheet brings, for a page on a screen, in the sheet's order.
QVector<FontFace> fontFaces(const QString &sheet);

} // namespace stylesheet
