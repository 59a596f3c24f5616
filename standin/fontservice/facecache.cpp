#include "fontservice/facecache.h"

#include <QDeadlineTimer>
#include <QFile>

namespace fontservice {

struct FaceCache::File
{
    QString key;
    QByteArray stamp;
    // False while a request reads it.
    bool isRead = false;
    // Whether the cache holds it, and how many bytes of it the cache's size counts.
    bool isHeld = false;
    qint64 counted = 0;
    // How many bytes of it the count of living files takes in.
    qint64 alive = 0;
    QByteArray bytes;
    // By their index in the file. Made under the cache's lock.
    QHash<int, std::shared_ptr<const FontFace>> faces;

    const FontFace &face(int index)
    {
        std::shared_ptr<const FontFace> &face = faces[index];
        if (!face)
            face = std::make_shared<const FontFace>(bytes, index);
        return *face;
    }

    qint64 size() const
    {
        qint64 size = bytes.size();
        for (const std::shared_ptr<const FontFace> &face : faces)
            size += face->cutSize();
        return size;
    }
};

namespace {

// A stand-in is a renamed copy of another font's face, held apart from that font's file.
QString keyOf(const Font &font)
{
    return font.isPlaceholder ? font.path + '\n' + font.name : font.path;
}

int indexOf(const Font &font)
{
    return font.isPlaceholder ? 0 : font.faceIndex;
}

} // namespace

FaceCache::FaceCache(qint64 capacity, qint64 liveCapacity, qint64 madeCapacity)
    : m_capacity(capacity)
    , m_liveCapacity(std::max(capacity, liveCapacity))
    , m_madeCapacity(madeCapacity)
{}

FaceCache::~FaceCache() = default;

std::shared_ptr<const FontFace> FaceCache::faceOf(const Font &font)
{
    const qint64 admitted = admit(font, false);
    const std::shared_ptr<File> file = fileFor(font, keyOf(font));
    const QMutexLocker lock(&m_mutex);
    release(admitted);
    if (!file || !file->face(indexOf(font)).isValid())
        return nullptr;
    // The face keeps its file, and with it the file's other faces, for as long as it is used.
    return std::shared_ptr<const FontFace>(file, &file->face(indexOf(font)));
}

std::optional<FaceCache::Served> FaceCache::fileOf(const Font &font, qint64 madeOfIt)
{
    if (!takeMadeShare(madeOfIt))
        return Served{{}, nullptr, nullptr, true};
    const qint64 admitted = admit(font, true, madeOfIt);
    const std::shared_ptr<File> file = fileFor(font, keyOf(font));
    QMutexLocker lock(&m_mutex);
    if (!file || !file->face(indexOf(font)).isValid()) {
        release(admitted);
        m_made -= madeOfIt;
        return std::nullopt;
    }
    const FontFace &face = file->face(indexOf(font));
    lock.unlock();
    // Cut without the lock; requests for the same face wait for that cut and share it.
    const QByteArray cut = face.file();
    lock.relock();
    recount(*file);
    keepWithin();
    if (madeOfIt == 0) {
        release(admitted);
        return Served{cut, file, nullptr, false};
    }
    // What the caller makes lives until it lets go of it, and the file may go before.
    release(admitted - madeOfIt);
    m_admitted -= madeOfIt;
    m_alive += madeOfIt;
    const auto made = std::make_shared<Made>(*this, madeOfIt);
    return Served{cut, file, made, false};
}

// Copies live for as long as their clients take to read them, so a copy waits for room a moment, long enough
// for fast clients to take the copies before it, and is refused after. Copies have workers of their own, so
// those that serve other requests never wait here.
bool FaceCache::takeMadeShare(qint64 madeOfIt)
{
    constexpr int kCopyWaitMs = 250;
    if (madeOfIt == 0)
        return true;
    const QMutexLocker lock(&m_mutex);
    const auto fits = [&] { return m_made == 0 || m_made + madeOfIt <= m_madeCapacity; };
    QDeadlineTimer deadline(kCopyWaitMs);
    while (!fits() && m_released.wait(&m_mutex, deadline)) {
    }
    if (!fits())
        return false;
    m_made += madeOfIt;
    return true;
}

void FaceCache::giveBackMadeShare(qint64 bytes)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_made -= bytes;
    }
    m_alive -= bytes;
    m_released.wakeAll();
}

FaceCache::Made::~Made()
{
    m_cache.giveBackMadeShare(m_bytes);
}

void FaceCache::Made::shrinkTo(qint64 bytes)
{
    if (bytes >= m_bytes)
        return;
    m_cache.giveBackMadeShare(m_bytes - bytes);
    m_bytes = bytes;
}

qint64 FaceCache::size() const
{
    const QMutexLocker lock(&m_mutex);
    return m_size;
}

qint64 FaceCache::sizeInUse() const
{
    return m_alive;
}

std::shared_ptr<FaceCache::File> FaceCache::fileFor(const Font &font, const QString &key)
{
    const FileStamp stamp = stampOf(font.path);
    if (stamp.text.isEmpty())
        return nullptr;

    QMutexLocker lock(&m_mutex);
    for (;;) {
        const auto found = find(key);
        if (found != m_files.end()) {
            const std::shared_ptr<File> file = *found;
            if (!file->isRead) {
                m_read.wait(&m_mutex);
                continue;
            }
            letGo(found);
            if (file->stamp == stamp.text) {
                hold(file);
                return file;
            }
        }
        // A file that the cache let go may still be in use; its bytes are shared rather than read again.
        if (const std::shared_ptr<File> used = m_readFiles.value(key).lock();
            used && used->stamp == stamp.text) {
            hold(used);
            keepWithin();
            return used;
        }
        break;
    }
    for (auto known = m_readFiles.begin(); known != m_readFiles.end();)
        known = known->expired() ? m_readFiles.erase(known) : std::next(known);

    // The file takes its share of the living away when it dies, on whichever thread.
    const std::shared_ptr<File> file(new File, [this](File *dead) {
        m_alive -= dead->alive;
        delete dead;
        m_released.wakeAll();
    });
    file->key = key;
    file->stamp = stamp.text;
    hold(file);
    m_readFiles.insert(key, file);
    lock.unlock();
    // Read without the lock, so that a slow file holds up no other.
    QFile reader(font.path);
    const bool opened = reader.open(QIODevice::ReadOnly);
    const QByteArray bytes = !opened ? QByteArray() : font.isPlaceholder ? font.bytes() : reader.readAll();
    lock.relock();

    file->isRead = true;
    m_read.wakeAll();
    if (!opened) {
        if (file->isHeld)
            letGo(std::find(m_files.begin(), m_files.end(), file));
        m_readFiles.remove(key);
        return nullptr;
    }
    file->bytes = bytes;
    recount(*file);
    keepWithin();
    return file;
}

// Lets the request in once what it may add fits beside what lives: its file where that is not in memory, and
// for a download the face's cut where that is not made yet. Held files that nobody uses are let go to make
// room, the least recently used first. Gives what it reserved.
qint64 FaceCache::admit(const Font &font, bool asFile, qint64 madeOfIt)
{
    // A file dies on the thread that used it last, which may hold the lock or not, so it cannot wake a
    // waiting request in time; the request looks again after this long.
    constexpr int kLookAgainMs = 20;
    const FileStamp stamp = stampOf(font.path);
    QMutexLocker lock(&m_mutex);
    for (;;) {
        const qint64 needed = neededFor(font, stamp.size, stamp.text, asFile) + madeOfIt;
        const qint64 living = m_alive + m_admitted;
        if (needed == 0 || living == 0 || living + needed <= m_liveCapacity) {
            m_admitted += needed;
            return needed;
        }
        const auto unused =
            std::find_if(m_files.rbegin(), m_files.rend(), [](const std::shared_ptr<File> &file) {
                return file->isRead && file.use_count() == 1;
            });
        if (unused != m_files.rend())
            letGo(std::next(unused).base());
        else
            m_released.wait(&m_mutex, kLookAgainMs);
    }
}

qint64 FaceCache::neededFor(const Font &font, qint64 fileSize, const QByteArray &stamp, bool asFile)
{
    const QString key = keyOf(font);
    const auto held = find(key);
    const std::shared_ptr<File> file = held != m_files.end() ? *held : m_readFiles.value(key).lock();
    // A file being read is counted by the request that reads it.
    const bool inMemory = file && file->stamp == stamp;
    qint64 needed = inMemory ? 0 : fileSize;
    // The catalogue knows the size of a face cut from a collection.
    if (asFile && !font.isPlaceholder && font.size != fileSize) {
        const bool isCut = inMemory && file->isRead && file->faces.contains(indexOf(font))
                           && file->faces[indexOf(font)]->cutSize() > 0;
        needed += isCut ? 0 : font.size;
    }
    return needed;
}

void FaceCache::release(qint64 admitted)
{
    m_admitted -= admitted;
    if (admitted > 0)
        m_released.wakeAll();
}

FaceCache::Files::iterator FaceCache::find(const QString &key)
{
    return std::find_if(m_files.begin(), m_files.end(),
                        [&key](const std::shared_ptr<File> &file) { return file->key == key; });
}

void FaceCache::hold(const std::shared_ptr<File> &file)
{
    m_files.push_front(file);
    file->isHeld = true;
    file->counted = file->size();
    m_size += file->counted;
}

void FaceCache::letGo(Files::iterator file)
{
    m_size -= (*file)->counted;
    (*file)->counted = 0;
    (*file)->isHeld = false;
    m_files.erase(file);
}

// What a file read or a face cut adds, to what the cache holds and to what lives.
void FaceCache::recount(File &file)
{
    const qint64 size = file.size();
    m_alive += size - file.alive;
    file.alive = size;
    if (file.isHeld) {
        m_size += size - file.counted;
        file.counted = size;
    }
}

// Files being read are not let go, since their size is not known yet.
void FaceCache::keepWithin()
{
    if (m_files.empty())
        return;
    for (auto file = m_files.end(); m_size > m_capacity && file != std::next(m_files.begin());) {
        --file;
        if ((*file)->isRead)
            letGo(file++);
    }
}

} // namespace fontservice
