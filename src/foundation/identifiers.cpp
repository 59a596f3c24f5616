#include "foundation/identifiers.h"

#include "foundation/account.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>

namespace {

constexpr quint32 kRandomRange = 1000000;
constexpr qint64 kMaxHashedFileSize = 5 * 1024 * 1024;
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
    QFile file(path);
    if (file.size() > kMaxHashedFileSize)
        return false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    const bool read = file.open(QIODevice::ReadOnly) && hash.addData(&file);
    digest = read ? QString::fromLatin1(hash.result().toHex()) : QString();
    return true;
}

bool isHitABTest(bool daily)
{
    QString text = VDcInfoCDetail::getHdid();
    if (daily)
        text += QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    return md5HexOfBytes(text.toUtf8()).right(2).toInt(nullptr, 16) < kTestGroupLimit;
}
