#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QVector>

#include <memory>
#include <mutex>
#include <utility>

// A face in a font file (a collection holds several, counted from 0), and how the font configuration has it
// drawn at the size it was asked for.
struct FontFace
{
    enum class Hinting { None, Light, Full };

    QByteArray file;
    int index = 0;
    Hinting hinting = Hinting::Light;
    bool antialias = true;
    bool autohint = false;

    bool isNull() const { return file.isEmpty(); }
    bool operator==(const FontFace &other) const { return file == other.file && index == other.index; }
};

// The installed fonts, as the system's font configuration lists them, and the face of each family that Qt
// draws for a plain font of that family: the style nearest regular (weight 400, upright, normal width).
// The listing is made on a worker thread, when the object is made and again on refresh(); what asks before it
// is done waits for it. It keeps no more than an index into the configuration's own records, which stay
// mapped from its cache. Fonts that Qt adds to the process from files are listed too, as they come.
// Any one thread at a time.
class InstalledFaces
{
public:
    InstalledFaces();
    ~InstalledFaces();
    InstalledFaces(const InstalledFaces &) = delete;
    InstalledFaces &operator=(const InstalledFaces &) = delete;

    // Lists the installed fonts again, as after a font was installed or removed.
    void refresh();

    // A family that no font has is what the configuration puts in its place, as with Qt. Null when the face
    // has no outlines, as a bitmap font has, or when Qt has it from bytes in memory.
    FontFace regularFace(const QString &family, int pixelSize) const;
    // The same for each family and pixel size asked, looked up side by side on the global thread pool.
    QVector<FontFace> regularFaces(const QVector<std::pair<QString, int>> &families) const;

    // The same among the faces of one file: a font that Qt has from its bytes, which the configuration does
    // not list. Null when the file cannot be read or its face has no outlines.
    static FontFace regularFaceInFile(const QString &path, int pixelSize);

    // The face that Qt draws for a plain or a bold font of the family, for the few families of the interface:
    // found in the listing that an object made last holds, once that is done, and else among all the
    // configuration's fonts at once, never waiting. Null as for regularFace(). For bold, the nearest face to
    // bold, which may be lighter: see FaceTextDrawer::isSynthesizedBold().
    static FontFace interfaceFace(const QString &family, int pixelSize, bool bold);

private:
    class Listing;

    std::shared_ptr<const Listing> listing() const;
    // The listing made last, while an object holds it.
    static std::mutex &latestListingMutex();
    static std::weak_ptr<const Listing> &latestListing();

    mutable QFuture<std::shared_ptr<const Listing>> m_pending;
    mutable std::shared_ptr<const Listing> m_listing;
};
