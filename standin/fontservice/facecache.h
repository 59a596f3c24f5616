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
// it asks for another. What callers make of files besides, such as packed copies that a slow client may keep
// in use for as long as it likes, has a share of `liveCapacity` of its own, `madeCapacity`: one that does not
// fit beside the others waits a moment at most and is refused after, so the copies never hold up a file.
// A file that has changed on disk since it was read is read again. Safe on any thread: requests for a file
// that is being read wait for that reading, and those for other files go on meanwhile.
class FaceCache
{
public:
    // The cache outlives the faces and files that it gives.
    FaceCache(qint64 capacity, qint64 liveCapacity, qint64 madeCapacity);
    ~FaceCache();

    // The face that the font is served from, renamed where the font stands in for another. Null when its
    // file cannot be opened or is no longer a font.
    std::shared_ptr<const FontFace> faceOf(const Font &font);

    // What a caller makes of a file, counted as in use and within its share until it is destroyed.
    class Made
    {
    public:
        Made(FaceCache &cache, qint64 bytes) : m_cache(cache), m_bytes(bytes) {}
        ~Made();
        // Once the copy is made, only what it holds is counted.
        void shrinkTo(qint64 bytes);

    private:
        FaceCache &m_cache;
        qint64 m_bytes;
    };

    struct Served
    {
        QByteArray bytes;
        // What keeps the bytes counted as in use while they are sent.
        std::shared_ptr<const void> owner;
        // What keeps `madeOfIt` counted as in use, without the file: the caller keeps it with what it made.
        std::shared_ptr<Made> made;
        // Nothing was given, since what the caller would make does not fit beside the copies made already.
        bool isBusy = false;
    };
    // The face as a font file of its own, which for a face of a collection is cut once and held with it.
    // `madeOfIt` is what the caller makes of the file besides, such as a packed copy, and keeps until it lets
    // go of `made`; it counts as in use meanwhile. None when its file cannot be opened or is no longer a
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
    bool takeMadeShare(qint64 madeOfIt);
    void giveBackMadeShare(qint64 bytes);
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
    const qint64 m_madeCapacity;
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
    // What callers have made of files and not let go of, within its share.
    qint64 m_made = 0;
};

} // namespace fontservice
