#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace standin {

// The family name in a font's name table, in English when it has one; empty when the bytes are no font.
QString familyNameOf(const QByteArray &font);
QString familyNameOfFile(const QString &path);

// Every family name in a face's name table: the legacy, the typographic and the WWS one, in all languages.
QStringList familyNamesOf(const QByteArray &font);
QStringList familyNamesOf(const QByteArray &font, unsigned faceIndex);

// The digest of a face's name table, which tells it from the other faces of its family; empty for no font.
// Of a collection, the face that has the family name, else the first.
QByteArray nameTableDigestOf(const QByteArray &font, const QString &family);

// Whether Qt can draw with the bytes.
bool isLoadableFont(const QByteArray &font);

} // namespace standin
