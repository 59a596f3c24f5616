/*
 * Makes font files for tests by patching the bytes of fonts from the catalogue folder. renamed()
 * is the base: it reads a source file and passes it to fontservice::renamedFont. write() stores
 * that result on disk, while withNames() patches it further with a table built by nameTable().
 * collectionOf() joins finished fonts behind one header.
 */
#include "support/testfonts.h"

#include "fontservice/renamedfont.h"
#include "support/testprofile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QtEndian>

namespace testfonts {
namespace {

QByteArray digestOf(const QString &family)
{
    // The hex digest has 32 characters that suit a file name, whatever characters the family name
    // holds.
    return QCryptographicHash::hash(family.toUtf8(), QCryptographicHash::Md5).toHex();
}

QByteArray nameTable(const QList<QPair<int, QString>> &names)
{
    QByteArray table;
    QDataStream out(&table, QIODevice::WriteOnly);
    // The third number is where the strings begin: a head of 6 bytes and 12 for each record, so 30
    // for two names.
    out << quint16(0) << quint16(names.size()) << quint16(6 + 12 * names.size());
    quint16 offset = 0;
    for (const auto &[id, text] : names) {
        // A length in bytes, not characters: "Bold" takes 8.
        const quint16 size = 2 * text.size();
        // UTF-16, American English.
        out << quint16(3) << quint16(1) << quint16(0x409) << quint16(id) << size << offset;
        offset += size;
    }
    for (const auto &name : names) {
        // The strings must follow in the order of the records, because the offsets were added up
        // in that order.
        for (QChar character : name.second)
            out << character.unicode();
    }
    return table;
}

} // namespace

QString catalogueFolder()
{
    return TestProfile::buildFolder() + "/fonts";
}

QByteArray renamed(const QString &family, const QString &sourceFile)
{
    const QByteArray font = readFile(catalogueFolder() + '/' + sourceFile);
    if (font.isEmpty())
        qFatal("%s is not in %s; run ./check", qPrintable(sourceFile), qPrintable(catalogueFolder()));
    return fontservice::renamedFont(font, family);
}

QByteArray withNames(const QList<QPair<int, QString>> &names, int weightClass)
{
    constexpr int kTableDirectory = 12;
    constexpr int kTableRecordSize = 16;
    constexpr int kWeightClassOffset = 4;
    QByteArray font = renamed("Unnamed");
    // Pads to a multiple of four, where a font table has to start. A size of 10 gives -10 & 3 = 2
    // more bytes.
    font.append(-font.size() & 3, '\0');
    const QByteArray table = nameTable(names);
    const int tableCount = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tableCount; ++i) {
        char *record = font.data() + kTableDirectory + i * kTableRecordSize;
        if (qstrncmp(record, "OS/2", 4) == 0)
            qToBigEndian<quint16>(weightClass,
                                  font.data() + qFromBigEndian<quint32>(record + 8) + kWeightClassOffset);
        if (qstrncmp(record, "name", 4) == 0) {
            // The record now points to the end of the font, where the new table is appended on
            // return, so the font must not change its size in between. The bytes of the old table
            // stay, but nothing refers to them.
            qToBigEndian<quint32>(font.size(), record + 8);
            qToBigEndian<quint32>(table.size(), record + 12);
        }
    }
    return font + table;
}

QByteArray collectionOf(const QList<QByteArray> &fonts)
{
    constexpr int kTableDirectory = 12;
    constexpr int kTableRecordSize = 16;
    // The length is given because the text contains null bytes, at which it would otherwise end.
    QByteArray header("ttcf\0\1\0\0", 8);
    header.append(4, '\0');
    qToBigEndian<quint32>(fonts.size(), header.data() + 8);
    QByteArray body;
    // Fixed before the loop, which makes the header grow. For two fonts the first one starts at 12
    // + 4 * 2 = 20.
    const int start = header.size() + 4 * fonts.size();
    // A copy, since the offsets inside the font are rewritten below.
    for (QByteArray font : fonts) {
        const int offset = start + body.size();
        header.append(4, '\0');
        qToBigEndian<quint32>(offset, header.data() + header.size() - 4);
        // Table offsets count from the start of the collection.
        const int tableCount = qFromBigEndian<quint16>(font.constData() + 4);
        for (int i = 0; i < tableCount; ++i) {
            char *tableOffset = font.data() + kTableDirectory + i * kTableRecordSize + 8;
            qToBigEndian<quint32>(qFromBigEndian<quint32>(tableOffset) + offset, tableOffset);
        }
        body += font;
        body.append(-body.size() & 3, '\0');
    }
    return header + body;
}

QString write(const QString &folder, const QString &family, const QString &sourceFile)
{
    // The name depends on the family alone, so a second font of the same family in this folder
    // replaces the first, even from another source file.
    const QString path = folder + '/' + digestOf(family) + ".ttf";
    writeFile(path, renamed(family, sourceFile));
    return path;
}

QString otherScriptsFolder()
{
    return TestProfile::buildFolder() + "/other-fonts";
}

} // namespace testfonts
