#pragma once

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <future>
#include <memory>
#include <optional>

namespace fontservice {

struct Font
{
    qint64 id = 0;
    QString name;
    QStringList namesInAllLanguages;
    QString family;
    QString weight;
    QString path;
    // The face's place in its file, which may be a collection of several.
    int faceIndex = 0;
    // Those of the font file as it is served: of the face alone where the file is a collection.
    QString md5;
    qint64 size = 0;
    // Of the file when it was read for them.
    QByteArray stamp;
    QString authorId;
    bool isVip = false;
    bool isBusiness = false;
    bool hasNameSubset = true;
    // The file is another font's, and is served under this name.
    bool isPlaceholder = false;

    // The font file as it is served, read afresh; empty when the file is no longer a font.
    QByteArray bytes() const;
};

struct FileStamp
{
    // What tells one content of a file from another without reading it: its device, node, size and time of
    // change. Empty when there is no such file.
    QByteArray text;
    qint64 size = 0;
    // False for a pipe, which cannot be read without taking what it brings.
    bool isRegular = true;
};

FileStamp stampOf(const QString &path);

// The fonts of one folder, one for each family name, of the font files and of every face of the collections.
// Of several faces with one name, the one nearest to regular stands for them. Fonts that look different come
// first; the further weights of a family follow after them. A font whose file has gone, or is no longer a
// font, is in no list and found by no look-up until a scan finds a font there again.
class Catalogue
{
public:
    explicit Catalogue(const QString &folder);

    // Reads the folder, skipping broken files with a message.
    void scan();

    QVector<Font> fonts() const;
    // These two also find the placeholders for official-document fonts, which no list holds.
    // Null when there is none; valid until the next scan.
    const Font *byId(qint64 id) const;
    const Font *byName(const QString &name) const;
    // In the order asked for, without the unknown ones.
    QVector<Font> byIds(const QStringList &ids) const;
    // The fonts with the keyword in one of their names, whatever its case.
    QVector<Font> search(const QString &keyword) const;
    // The font with the digest and size of its file as it is now, which may have changed on disk since the
    // scan; none when the file has gone or is no longer a font. Any thread.
    std::optional<Font> current(const Font &font) const;
    // Whether current() answers for the font without reading its file, or waiting for a reading of it.
    bool isDescribed(const Font &font) const;
    // The size of the font's file when it was scanned, or 0 for an unknown font. Any thread, without waiting
    // for a scan or a reading.
    qint64 fileSizeOf(qint64 id) const;

private:
    void makePlaceholders();
    bool isServable(const Font &font) const;
    const Font *servable(const Font *font) const;

    QString m_folder;
    QVector<Font> m_fonts;
    QVector<Font> m_placeholders;
    // The digests and sizes of files changed since the scan, by font and stamp; none for a file that is no
    // longer a font. One reading of a file gives them to every request that asks meanwhile.
    using Description = std::optional<std::pair<QString, qint64>>;
    mutable QMutex m_changedMutex;
    mutable QHash<QString, std::shared_future<Description>> m_changed;
    // Whether files changed since the scan still begin as fonts, by face and stamp.
    mutable QHash<QString, bool> m_headers;
    // Of the last scan, by id, replaced whole by the next one: taken and stored only with std::atomic_load
    // and std::atomic_store.
    std::shared_ptr<const QHash<qint64, qint64>> m_fileSizes = std::make_shared<QHash<qint64, qint64>>();
};

} // namespace fontservice
