#include "foundation/identifiers.h"

#include "foundation/account.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>

namespace {

constexpr quint32 kRandomRange = 1000000;
constexpr qint64 kMaxHashedFileSize = 5 * 1024 * 1024;
constexpr int kHashedPieceBytes = 256 * 1024;
constexpr int kTestGroupLimit = 0x80;

// Starts at random and never repeats within a million calls, so ids made in one millisecond differ.
quint32 nextRandomPart()
{
    static std::atomic<quint32> next{QRandomGenerator::global()->bounded(kRandomRange)};
    return next++ % kRandomRange;
}

} // namespace

QString generateUniqueId()
{
    QStringList parts{QString::number(nextRandomPart()), VDcInfoCDetail::getHdid()};
    if (const IVPlumeAccount *account = hostAccount())
        parts << account->userId();
    parts << QString::number(QDateTime::currentMSecsSinceEpoch());
    return md5Hex(parts.join('_'));
}

QString md5Hex(const QString &text)
{
    return text.isEmpty() ? QString() : QString::fromLatin1(md5HexOfBytes(text.toUtf8()));
}

QByteArray md5HexOfBytes(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

bool fileMd5Hex(const QString &path, QString &digest)
{
    if (QFileInfo(path).size() > kMaxHashedFileSize)
        return false;
    digest = anySizeFileMd5Hex(path);
    return true;
}

QString anySizeFileMd5Hex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray piece(kHashedPieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(piece.data(), piece.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        hash.addData(piece.constData(), int(read));
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool isHitABTest(bool daily)
{
    QString text = VDcInfoCDetail::getHdid();
    if (daily)
        text += QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    return md5HexOfBytes(text.toUtf8()).right(2).toInt(nullptr, 16) < kTestGroupLimit;
}
