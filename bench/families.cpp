/*
 * Builds folders of 500 generated families each, and a fontconfig file that lists as many folders
 * as a count needs. configuration() leads: it has filledFolder() fill each folder, writes the file
 * that names them, and then runs fc-cache on it. Whatever is already on disk is kept, so a change
 * to the names or to the source font shows only once bench-fonts is gone from the build folder.
 */
#include "bench/families.h"

#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QDir>
#include <QProcess>

namespace families {
namespace {

constexpr int kPerFolder = 500;
// Qt takes the smaller fonts of the catalogue for symbol fonts, and would not draw names in them.
constexpr char kSource[] = "LeagueSpartan-Black.otf";
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
    <dir>/usr/share/fonts/truetype/dejavu</dir>
    <dir>/usr/share/fonts/truetype/liberation</dir>
    <dir>/usr/share/fonts/truetype/wqy</dir>
%1    <cachedir>%2</cachedir>
    <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)";

QString path(const QString &name)
{
    return TestProfile::buildFolder() + "/bench-fonts/" + name;
}

// Every folder has names from all over the alphabet.
QString nameAt(int index)
{
    static const QStringList syllables =
        QString("al bo ca de el fi go ha in ju ka lo mi no or pa qui ro su ta ul ve").split(' ');
    static const QStringList kinds = {"Sans", "Book", "Mono", "Display", "Hand"};
    // The stride shares no factor with the 22 * 22 * 22 = 10648 triples of syllables, so that many
    // indexes in a row give different triples; with the five kinds, names repeat only after 53240.
    // Index 1 gives 7919, which is syllables 16, 7 and 21: "Quihave Book".
    constexpr int kPrimeStride = 7919;
    const int base = syllables.size();
    const int number = index * kPrimeStride % (base * base * base);
    QString name =
        syllables[number / base / base] + syllables[number / base % base] + syllables[number % base];
    name[0] = name[0].toUpper();
    return name + ' ' + kinds[index % kinds.size()];
}

QString filledFolder(int first)
{
    const QString folder = path(QString("from-%1").arg(first));
    // A folder that a stopped run left short is written again from its first file.
    if (QDir(folder).entryList({"*.otf"}).size() == kPerFolder)
        return folder;
    QDir().mkpath(folder);
    for (int index = first; index < first + kPerFolder; ++index) {
        // Not writeFile(), which would wait for the disk ten thousand times.
        QFile file(QString("%1/%2.otf").arg(folder).arg(index));
        if (!file.open(QIODevice::WriteOnly) || file.write(testfonts::renamed(nameAt(index), kSource)) < 0)
            qFatal("Cannot write %s", qPrintable(file.fileName()));
    }
    return folder;
}

} // namespace

QString configuration(int count)
{
    const QString file = path(QString("fonts-%1.conf").arg(count));
    if (QFile::exists(file))
        return file;
    QString folders;
    // Counts share folders: 2000 takes from-0 to from-1500, and 10000 begins with the same four.
    for (int first = 0; first < count; first += kPerFolder)
        folders += QString("    <dir>%1</dir>\n").arg(filledFolder(first));
    writeFile(file, QString(kConfiguration).arg(folders, path("cache")).toUtf8());
    QProcess::execute("env", {"FONTCONFIG_FILE=" + file, "fc-cache"});
    return file;
}

QString writeFont(const QString &family, const QString &folder)
{
    return testfonts::write(folder, family, kSource);
}

} // namespace families
