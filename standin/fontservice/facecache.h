#pragma once

#include "fontservice/catalogue.h"
#include "fontservice/fontface.h"

#include <QMutex>
#include <QWaitCondition>

#include <list>
#include <memory>

namespace fontservice {

// The font files used last, kept in memory with their faces, so that the pictures and subsets of a font read
// and parse its file once. It holds at most `capacity` bytes of files, letting go of the least recently used
// first, and always the last one; a face still in use lives on until its user lets it go. A file that has
// changed on disk since it was read is read again. Safe on any thread: requests for a file that is being read
// wait for that reading, and those for other files go on meanwhile.
class FaceCache
{
public:
    explicit FaceCache(qint64 capacity);

    // The face that the font is served from, renamed where the font stands in for another. Null when its
    // file cannot be opened.
    std::shared_ptr<const FontFace> faceOf(const Font &font);
    // The bytes of the files held.
    qint64 size() const;

private:
    struct File;

    std::list<std::shared_ptr<File>>::iterator find(const QString &key);
    void letGo(std::list<std::shared_ptr<File>>::iterator file);
    void keepWithin();

    const qint64 m_capacity;
    mutable QMutex m_mutex;
    QWaitCondition m_read;
    // The most recently used first.
    std::list<std::shared_ptr<File>> m_files;
    qint64 m_size = 0;
};

} // namespace fontservice
