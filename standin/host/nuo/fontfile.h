#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace standin {

// The family name in a font's name table, in English when it has one; empty when the bytes are no font.
QString familyNameOf(const QByteArray &font);
QString familyNameOfFile(const QString &path);

// Every family name in a font's name table: the legacy, the typographic and the WWS one, in all languages.
QStringList familyNamesOf(const QByteArray &font);

// The digest of a font's name table, which tells its face from the others of its family; empty for no font.
QByteArray nameTableDigestOf(const QByteArray &font);

// Whether Qt can draw with the bytes.
bool isLoadableFont(const QByteArray &font);

} // namespace standin
