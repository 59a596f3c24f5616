#pragma once

#include "fontservice/catalogue.h"
#include "fontservice/fontface.h"

#include <QHash>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <list>
#include <memory>
#include <optional>

namespace fontservice {

// The font files used last, kept in memory with their faces, so that the pictures, subsets and downloads of a
// font read and parse its file once. It holds at most `capacity` bytes of files and of the faces cut from
// them, letting go of the least recently used first, and always the last one. A file still in use lives on
// until its last user lets it go, and is shared meanwhile: a request for it takes the same bytes and faces
// back rather than reading the file a second time. What lives, held or in use, stays within `liveCapacity`:
// a request that would read a file or cut a face beyond it waits until held files that nobody uses have been
// let go and users have let go of enough, unless nothing lives at all. So a caller never holds a face while
// it asks for another. A file that has changed on disk since it was read is read again. Safe on any thread:
// requests for a file that is being read wait for that reading, and those for other files go on meanwhile.
class FaceCache
{
public:
    // The cache outlives the faces and files that it gives.
    FaceCache(qint64 capacity, qint64 liveCapacity);
    ~FaceCache();

    // The face that the font is served from, renamed where the font stands in for another. Null when its
    // file cannot be opened or is no longer a font.
    std::shared_ptr<const FontFace> faceOf(const Font &font);

    struct Served
    {
        QByteArray bytes;
        // What keeps the bytes counted as in use while they are sent.
        std::shared_ptr<const void> owner;
    };
    // The face as a font file of its own, which for a face of a collection is cut once and held with it.
    // `madeOfIt` is what the caller makes of the file besides, such as a packed copy, and keeps until it lets
    // go of the owner; it counts as in use meanwhile. None when its file cannot be opened or is no longer a
    // font.
    std::optional<Served> fileOf(const Font &font, qint64 madeOfIt = 0);

    // The bytes of the files held and of the faces cut from them.
    qint64 size() const;
    // Those bytes and the bytes of the files that are in use besides.
    qint64 sizeInUse() const;

private:
    struct File;
    using Files = std::list<std::shared_ptr<File>>;

    std::shared_ptr<File> fileFor(const Font &font, const QString &key);
    qint64 admit(const Font &font, bool asFile, qint64 madeOfIt = 0);
    qint64 neededFor(const Font &font, qint64 fileSize, const QByteArray &stamp, bool asFile);
    void release(qint64 admitted);
    Files::iterator find(const QString &key);
    void hold(const std::shared_ptr<File> &file);
    void letGo(Files::iterator file);
    void recount(File &file);
    void keepWithin();

    const qint64 m_capacity;
    const qint64 m_liveCapacity;
    mutable QMutex m_mutex;
    QWaitCondition m_read;
    QWaitCondition m_released;
    // The most recently used first.
    Files m_files;
    // Every file read, also those let go whose faces are still in use.
    QHash<QString, std::weak_ptr<File>> m_readFiles;
    qint64 m_size = 0;
    // Of every file that lives, held or not; a file that dies takes its share away, whatever the thread.
    std::atomic<qint64> m_alive{0};
    // What the requests that are let in may add to it.
    qint64 m_admitted = 0;
};

} // namespace fontservice
