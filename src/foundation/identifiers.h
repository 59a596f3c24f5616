#pragma once

#include <QByteArray>
#include <QString>

// 32 hexadecimal digits, new at every call.
QString generateUniqueId();

// Digests in lower-case hexadecimal. An empty text gives an empty digest.
QString md5Hex(const QString &text);
QByteArray md5HexOfBytes(const QByteArray &bytes);

// Bounded, for the GUI thread: false, with the digest left alone, for a file over 5 MiB, which it does not
// read. A file that cannot be read gives true and an empty digest, which matches nothing.
bool fileMd5Hex(const QString &path, QString &digest);

// Unbounded: of a file of any size, read in pieces, so a large one takes long and belongs on a worker. Empty
// when the file cannot be read.
QString anySizeFileMd5Hex(const QString &path);

// True for half of all devices; with daily set, for a different half each day.
bool isHitABTest(bool daily);
