#include "fontservice/facecache.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace fontservice {

struct FaceCache::File
{
    QString key;
    QByteArray stamp;
    // False while a request reads it.
    bool isRead = false;
    QByteArray bytes;
    // By their index in the file.
    QHash<int, std::shared_ptr<const FontFace>> faces;

    std::shared_ptr<const FontFace> face(int index)
    {
        std::shared_ptr<const FontFace> &face = faces[index];
        if (!face)
            face = std::make_shared<const FontFace>(bytes, index);
        return face;
    }
};

namespace {

// What tells one content of a file from another without reading it. Empty when there is no such file.
QByteArray stampOf(const QString &path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArrayList{
        QByteArray::number(quint64(status.st_dev)), QByteArray::number(quint64(status.st_ino)),
        QByteArray::number(qint64(status.st_size)), QByteArray::number(qint64(status.st_mtim.tv_sec)),
        QByteArray::number(qint64(status.st_mtim.tv_nsec))}
        .join(':');
}

} // namespace

FaceCache::FaceCache(qint64 capacity) : m_capacity(capacity) {}

std::shared_ptr<const FontFace> FaceCache::faceOf(const Font &font)
{
    const QByteArray stamp = stampOf(font.path);
    if (stamp.isEmpty())
        return nullptr;
    // A stand-in is a renamed copy of another font's face, held apart from that font's file.
    const QString key = font.isPlaceholder ? font.path + '\n' + font.name : font.path;
    const int index = font.isPlaceholder ? 0 : font.faceIndex;

    QMutexLocker lock(&m_mutex);
    for (auto found = find(key); found != m_files.end(); found = find(key)) {
        const std::shared_ptr<File> file = *found;
        if (!file->isRead) {
            m_read.wait(&m_mutex);
            continue;
        }
        letGo(found);
        if (file->stamp != stamp)
            break;
        m_files.push_front(file);
        m_size += file->bytes.size();
        return file->face(index);
    }

    const auto file = std::make_shared<File>();
    file->key = key;
    file->stamp = stamp;
    m_files.push_front(file);
    lock.unlock();
    // Read without the lock, so that a slow file holds up no other.
    QFile reader(font.path);
    const bool opened = reader.open(QIODevice::ReadOnly);
    const QByteArray bytes = !opened ? QByteArray() : font.isPlaceholder ? font.bytes() : reader.readAll();
    lock.relock();

    file->isRead = true;
    m_read.wakeAll();
    const auto held = std::find(m_files.begin(), m_files.end(), file);
    if (!opened) {
        m_files.erase(held);
        return nullptr;
    }
    file->bytes = bytes;
    m_size += bytes.size();
    keepWithin();
    return file->face(index);
}

qint64 FaceCache::size() const
{
    const QMutexLocker lock(&m_mutex);
    return m_size;
}

std::list<std::shared_ptr<FaceCache::File>>::iterator FaceCache::find(const QString &key)
{
    return std::find_if(m_files.begin(), m_files.end(),
                        [&key](const std::shared_ptr<File> &file) { return file->key == key; });
}

void FaceCache::letGo(std::list<std::shared_ptr<File>>::iterator file)
{
    m_size -= (*file)->bytes.size();
    m_files.erase(file);
}

// Files being read are not let go, since their size is not known yet.
void FaceCache::keepWithin()
{
    for (auto file = m_files.end(); m_size > m_capacity && file != std::next(m_files.begin());) {
        --file;
        if ((*file)->isRead)
            letGo(file++);
    }
}

} // namespace fontservice
