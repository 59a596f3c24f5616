#pragma once

#include <QByteArray>
#include <QString>

// 32 hexadecimal digits, new at every call.
QString generateUniqueId();

// Digests in lower-case hexadecimal. An empty text gives an empty digest.
QString md5Hex(const QString &text);
QByteArray md5HexOfBytes(const QByteArray &bytes);

// False, with the digest left alone, only for a file too large to hash on the GUI thread (over 5 MiB).
// A file that cannot be read gives true and an empty digest, which matches nothing.
bool fileMd5Hex(const QString &path, QString &digest);

// Of a font file of any size, read in pieces: long for a large one, so it belongs on a worker. Empty when the
// file cannot be read.
QString fontFileMd5Hex(const QString &path);

// True for half of all devices; with daily set, for a different half each day.
bool isHitABTest(bool daily);
