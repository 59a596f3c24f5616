#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// Pictures of font names, kept on disk in the profile's font cache so that a later process draws a name
// without loading its face, which costs a search of all installed fonts. A picture is kept under its family,
// the file it was drawn from (the installed font's, or a subset's) and that file's modification time, the
// text, its size, colour and the screen's pixel ratio, so a changed file is never read from here. A file in
// the folder beside it, as a subset in the same font cache, is known by its place there. Several processes
// may share the folder: a file is written whole or not at all. GUI thread only; the pictures handed on with
// keep() are written on a thread of the application's own.
class NamePictureStore
{
public:
    struct Key
    {
        QString family;
        // Empty for an installed font whose file the host does not tell.
        QString filePath;
        QString text;
        QColor color;
        int height = 0;
        int pixelSize = 0;
    };

    // A store in the folder, which is made when first written to.
    explicit NamePictureStore(const QString &folder);

    // A null pixmap when none is kept or the kept one cannot be read. Pictures that keep() was given count as
    // kept from then on, in every store of the process.
    QPixmap read(const Key &key) const;
    // Whether a picture is kept, without reading it.
    bool contains(const Key &key) const;
    // On disk when this returns.
    void write(const Key &key, const QPixmap &pixmap);
    // Returns at once, so that a paint does not wait for the disk; the file is written soon after, and at the
    // latest before the application has quit.
    void keep(const Key &key, const QPixmap &pixmap);
    // Forgets every picture of the family, as after it was installed or removed.
    void dropFamily(const QString &family);

    // Once the folder holds more than this, the pictures least recently written or read go first.
    static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

private:
    QString fileStamp(const QString &path) const;
    QString familyFolder(const QString &family) const;
    QString filePath(const Key &key) const;
    void trimOnce();

    QString m_folder;
    QString m_besideFolder;
    bool m_trimmed = false;
};
