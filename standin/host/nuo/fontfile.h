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
// Of a collection, the face that the family name stands for: one whose own family it is before one that has
// it as another of its names, and of several the one nearest to regular; the first when none has it.
QByteArray nameTableDigestOf(const QByteArray &font, const QString &family);

// The style (name 2, such as "Bold") of the face that the family name stands for, as nameTableDigestOf
// chooses it; empty for no font.
QString styleNameOf(const QByteArray &font, const QString &family);

// Whether Qt can draw with the bytes.
bool isLoadableFont(const QByteArray &font);

} // namespace standin
