#include "fontservice/renamedfont.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QtEndian>

namespace fontservice {
namespace {

constexpr int kTableDirectory = 12;
constexpr int kTableRecordSize = 16;

QByteArray nameTable(const QString &family)
{
    const QString postScriptName = QCryptographicHash::hash(family.toUtf8(), QCryptographicHash::Md5).toHex();
    const std::pair<quint16, QString> names[] = {
        {1, family}, {2, "Regular"}, {4, family}, {6, postScriptName}};
    const quint16 count = std::size(names);
    QByteArray table;
    QDataStream out(&table, QIODevice::WriteOnly);
    out << quint16(0) << count << quint16(6 + 12 * count);
    quint16 offset = 0;
    for (const auto &[id, text] : names) {
        const quint16 size = 2 * text.size();
        // UTF-16, American English.
        out << quint16(3) << quint16(1) << quint16(0x409) << id << size << offset;
        offset += size;
    }
    for (const auto &name : names) {
        for (QChar character : name.second)
            out << character.unicode();
    }
    return table;
}

} // namespace

// The new name table is appended and the table directory pointed at it.
QByteArray renamedFont(QByteArray font, const QString &family)
{
    font.append(-font.size() & 3, '\0');

    const QByteArray table = nameTable(family);
    const int tableCount = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tableCount; ++i) {
        char *record = font.data() + kTableDirectory + i * kTableRecordSize;
        if (qstrncmp(record, "name", 4) != 0)
            continue;
        qToBigEndian<quint32>(font.size(), record + 8);
        qToBigEndian<quint32>(table.size(), record + 12);
    }
    return font + table;
}

} // namespace fontservice
