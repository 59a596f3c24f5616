#include "menulist/kit/fontnames/namepicturestore.h"

#include "foundation/identifiers.h"
#include "foundation/perapplication.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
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

// Written under a name of its own and renamed over the old one, so that another process reads a whole file or
// none. A picture is worth no wait for the disk, so it is not synced.
void writePicture(const QString &path, QImage image)
{
    // Only the pixels are kept, never a colour table.
    if (image.colorCount() > 0)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QDir().mkpath(QFileInfo(path).path());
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
}

// The pictures that stores have handed on with keep(), until they are on disk. One thread writes them in the
// order in which they came; meanwhile every store of the process finds them here. A later picture for the
// same file replaces one that is still waiting. Made on the GUI thread; deleted when the application quits,
// once the last picture has been written.
class PictureWriter
{
public:
    static PictureWriter *instance() { return perApplicationInstance(&create); }
    static PictureWriter *existing() { return existingPerApplicationInstance<PictureWriter>(); }

    ~PictureWriter() { m_thread.waitForDone(); }

    void writeLater(const QString &path, const QImage &image)
    {
        quint64 serial = 0;
        {
            const QMutexLocker lock(&m_waitingMutex);
            serial = ++m_lastSerial;
            m_waiting.insert(path, {image, serial});
        }
        m_thread.start([this, path, serial] { writeWaiting(path, serial); });
    }

    // A null image when none waits.
    QImage waiting(const QString &path) const
    {
        const QMutexLocker lock(&m_waitingMutex);
        return m_waiting.value(path).image;
    }

    // Replaces what waits for the file, and what is being written to it.
    void writeNow(const QString &path, const QImage &image)
    {
        const QMutexLocker writing(&m_writingMutex);
        forget([&path](const QString &waiting) { return waiting == path; });
        writePicture(path, image);
    }

    // Forgets what waits for the files in the folder before it is removed, so that nothing lands in it after.
    void removeFolder(const QString &folder)
    {
        const QMutexLocker writing(&m_writingMutex);
        const QString prefix = folder + QLatin1Char('/');
        forget([&prefix](const QString &waiting) { return waiting.startsWith(prefix); });
        QDir(folder).removeRecursively();
    }

private:
    struct Waiting
    {
        QImage image;
        quint64 serial = 0;
    };

    static PictureWriter *create() { return new PictureWriter; }

    PictureWriter() { m_thread.setMaxThreadCount(1); }

    template <typename Predicate>
    void forget(Predicate matches)
    {
        const QMutexLocker lock(&m_waitingMutex);
        for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();)
            waiting = matches(waiting.key()) ? m_waiting.erase(waiting) : std::next(waiting);
    }

    // A picture stays findable until its file is there.
    void writeWaiting(const QString &path, quint64 serial)
    {
        const QMutexLocker writing(&m_writingMutex);
        QImage image;
        {
            const QMutexLocker lock(&m_waitingMutex);
            const auto waiting = m_waiting.constFind(path);
            if (waiting == m_waiting.cend() || waiting->serial != serial)
                return;
            image = waiting->image;
        }
        writePicture(path, image);
        const QMutexLocker lock(&m_waitingMutex);
        if (const auto waiting = m_waiting.find(path);
            waiting != m_waiting.end() && waiting->serial == serial)
            m_waiting.erase(waiting);
    }

    // Taken for each file written or folder removed; never while m_waitingMutex is held.
    QMutex m_writingMutex;
    mutable QMutex m_waitingMutex;
    QHash<QString, Waiting> m_waiting;
    quint64 m_lastSerial = 0;
    QThreadPool m_thread;
};

} // namespace

NamePictureStore::NamePictureStore(const QString &folder)
    : m_folder(folder)
    , m_besideFolder(QFileInfo(folder).path() + QLatin1Char('/'))
{}

QPixmap NamePictureStore::read(const Key &key) const
{
    const QString path = filePath(key);
    if (const PictureWriter *writer = PictureWriter::existing()) {
        if (const QImage waiting = writer->waiting(path); !waiting.isNull())
            return QPixmap::fromImage(waiting);
    }
    QFile file(path);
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
    const QString path = filePath(key);
    const PictureWriter *writer = PictureWriter::existing();
    return (writer && !writer->waiting(path).isNull()) || QFileInfo::exists(path);
}

void NamePictureStore::write(const Key &key, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    const QString path = filePath(key);
    if (PictureWriter *writer = PictureWriter::existing())
        writer->writeNow(path, pixmap.toImage());
    else
        writePicture(path, pixmap.toImage());
    trimOnce();
}

void NamePictureStore::keep(const Key &key, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    PictureWriter *writer = PictureWriter::instance();
    if (!writer)
        return write(key, pixmap);
    writer->writeLater(filePath(key), pixmap.toImage());
    trimOnce();
}

void NamePictureStore::dropFamily(const QString &family)
{
    if (PictureWriter *writer = PictureWriter::existing())
        writer->removeFolder(familyFolder(family));
    else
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
