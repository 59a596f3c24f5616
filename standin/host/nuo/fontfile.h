#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

// The family name in a font's name table, in English when it has one; empty when the bytes are no font.
QString familyNameOf(const QByteArray &font);
QString familyNameOfFile(const QString &path);

// Whether Qt can draw with the bytes.
bool isLoadableFont(const QByteArray &font);

} // namespace standin
