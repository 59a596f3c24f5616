#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Font files for tests, made from the free fonts that ./check unpacks.
namespace testfonts {

// The folder of the default catalogue.
QString catalogueFolder();

// A file of the default catalogue under another family name. The default source is small and Latin only;
// "SmileySans-Oblique.ttf" has Chinese glyphs.
QByteArray renamed(const QString &family, const QString &sourceFile = QStringLiteral("Swift.ttf"));

// A file of the default catalogue with these records in its name table (name ID, English text) and this
// weight class, as faces that are one of several in a family have them.
QByteArray withNames(const QList<QPair<int, QString>> &names, int weightClass = 400);

// A collection of these fonts, in this order.
QByteArray collectionOf(const QList<QByteArray> &fonts);

// Writes renamed(family) into the folder and gives the file's path.
QString write(const QString &folder, const QString &family,
              const QString &sourceFile = QStringLiteral("Swift.ttf"));

// The folder of the fonts of other scripts that ./check unpacks from fonts-noto-core, fonts-aenigma and
// fonts-wine.
QString otherScriptsFolder();

} // namespace testfonts
