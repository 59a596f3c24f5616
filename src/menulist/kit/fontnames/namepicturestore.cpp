#include "menulist/kit/fontnames/namepicturestore.h"

#include "foundation/identifiers.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryFile>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>

namespace {

constexpr quint32 kMagic = 0x474e5032;

// Least recently used first, until the folder holds half of what it may.
void trimFolder(const QString &folder)
{
    QList<QFileInfo> files;
    qint64 total = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        files.append(it.fileInfo());
        total += it.fileInfo().size();
    }
    if (total <= NamePictureStore::kMaxBytes)
        return;
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &file : qAsConst(files)) {
        if (total <= NamePictureStore::kMaxBytes / 2)
            break;
        if (QFile::remove(file.filePath()))
            total -= file.size();
    }
}

} // namespace

NamePictureStore::NamePictureStore(const QString &folder)
    : m_folder(folder)
    , m_besideFolder(QFileInfo(folder).path() + QLatin1Char('/'))
{}

QPixmap NamePictureStore::read(const Key &key) const
{
    QFile file(filePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&file);
    quint32 magic = 0;
    qint32 format = 0, width = 0, height = 0;
    double ratio = 0;
    QByteArray bits;
    stream >> magic >> format >> width >> height >> ratio >> bits;
    if (stream.status() != QDataStream::Ok || magic != kMagic || width <= 0 || height <= 0 || format <= 0
        || format >= QImage::NImageFormats)
        return {};
    QImage image(width, height, QImage::Format(format));
    bits = qUncompress(bits);
    if (image.isNull() || bits.size() != image.sizeInBytes())
        return {};
    std::copy(bits.cbegin(), bits.cend(), reinterpret_cast<char *>(image.bits()));
    image.setDevicePixelRatio(ratio);
    // A picture in use outlives those that were only drawn ahead.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return QPixmap::fromImage(image);
}

bool NamePictureStore::contains(const Key &key) const
{
    return QFileInfo::exists(filePath(key));
}

void NamePictureStore::write(const Key &key, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    QImage image = pixmap.toImage();
    // Only the pixels are kept, never a colour table.
    if (image.colorCount() > 0)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString path = filePath(key);
    QDir().mkpath(QFileInfo(path).path());
    // Renamed over the old one, so that another process reads a whole file or none. A picture is worth no
    // wait for the disk, so it is not synced.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return;
    QDataStream stream(&file);
    stream << kMagic << qint32(image.format()) << qint32(image.width()) << qint32(image.height())
           << double(image.devicePixelRatio())
           << qCompress(QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()),
                                                int(image.sizeInBytes())));
    if (stream.status() == QDataStream::Ok && file.flush())
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
    trimOnce();
}

void NamePictureStore::dropFamily(const QString &family)
{
    QDir(familyFolder(family)).removeRecursively();
}

QString NamePictureStore::familyFolder(const QString &family) const
{
    return m_folder + QLatin1Char('/') + QString::fromLatin1(md5HexOfBytes(family.toUtf8()));
}

QString NamePictureStore::filePath(const Key &key) const
{
    const QString whole =
        QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n%7\n%8")
            .arg(key.family, fileStamp(key.filePath), key.text, key.color.name(QColor::HexArgb),
                 QString::number(key.height), QString::number(key.pixelSize),
                 QString::number(qGuiApp->devicePixelRatio()), QGuiApplication::font().key());
    return familyFolder(key.family) + QLatin1Char('/') + QString::fromLatin1(md5HexOfBytes(whole.toUtf8()));
}

// A file beside the folder, such as a subset in the same font cache, is known by its place there, so that the
// pictures drawn from it stay good when the profile moves.
QString NamePictureStore::fileStamp(const QString &path) const
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString place = path.startsWith(m_besideFolder) ? path.mid(m_besideFolder.size()) : path;
    return QStringLiteral("%1@%2").arg(place, QString::number(info.lastModified().toMSecsSinceEpoch()));
}

// The folder is measured once a process, away from the GUI thread; a picture that goes meanwhile is drawn
// again.
void NamePictureStore::trimOnce()
{
    if (std::exchange(m_trimmed, true))
        return;
    QThreadPool::globalInstance()->start([folder = m_folder] { trimFolder(folder); });
}
