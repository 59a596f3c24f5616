/*
 * Turns a folder of font files into lists of fonts to serve and keeps the answers right while
 * files change between scans. scan() parses the folder, gives out ids and traits, orders the
 * fonts, makes the placeholders and last publishes the file sizes. Look-ups then pass through
 * isServable(), which compares stamps and reads only a changed file's head, while current() reads
 * a changed file whole for its digest and size. The font lists are rewritten without a lock, so no
 * other thread may use them during a scan; the mutex guards only what is remembered of changed
 * files.
 */
#include "fontservice/catalogue.h"

#include "fontservice/fontface.h"
#include "fontservice/renamedfont.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtEndian>

#include <sys/stat.h>

namespace fontservice {
namespace {

// Ids made from a name run from 100000000 to 999999999, so they have nine digits before any clash
// is resolved.
constexpr qint64 kFirstId = 100000000;
constexpr qint64 kIdRange = 900000000;

// The fonts that official documents call for are not free, so a free one answers to each of these names.
const struct
{
    // The name that byName() answers to, and below it the name of the scanned font whose file is
    // served for it.
    const char *name;
    const char *source;
} kPlaceholders[] = {
    {"方正仿宋_GBK", "AR PL SungtiL GB"},    {"方正公文仿宋", "AR PL SungtiL GB"},
    {"方正公文黑体", "Smiley Sans Oblique"}, {"方正楷体_GBK", "AR PL KaitiM GB"},
    {"方正小标宋_GBK", "AR PL SungtiL GB"},
};

// A file that cannot be opened gives the same empty bytes as an empty one, so callers test the
// content alone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QStringList fontFiles(const QString &folder)
{
    QStringList paths;
    QDirIterator files(folder, {"*.ttf", "*.otf", "*.ttc", "*.otc"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    // The iterator promises no order, and readFonts() keeps the first of equal faces, so sorting
    // makes the same file win in each run.
    paths.sort();
    return paths;
}

// For a placeholder, path and faceIndex are those of the source font while the face is the renamed
// copy. The digest and size are then the copy's, and the stamp still follows the source file on
// disk.
Font describe(const QString &path, int faceIndex, const FontFace &face)
{
    const QByteArray file = face.file();
    Font font;
    font.name = face.name();
    font.namesInAllLanguages = face.namesInAllLanguages();
    font.family = face.family();
    font.weight = face.weight();
    font.path = path;
    font.faceIndex = faceIndex;
    font.md5 = md5(file).toHex();
    font.size = file.size();
    font.stamp = stampOf(path).text;
    // No subset of the name can be cut from a font that lacks its letters, and one of bitmaps would draw it
    // blank.
    font.hasNameSubset = face.draws(font.name);
    return font;
}

// Of several faces with one name, the one nearest to regular stands for them; of equals, the first.
QMap<QString, Font> readFonts(const QString &folder)
{
    QMap<QString, Font> fonts;
    // The distance of the face kept so far for each name. The arrays compare from their first
    // number on, so {0, 0, 5, 0} is nearer than {0, 1, 0, 0}.
    QHash<QString, std::array<int, 4>> nearest;
    for (const QString &path : fontFiles(folder)) {
        const QByteArray bytes = readFile(path);
        const int faceCount = FontFace::faceCount(bytes);
        if (faceCount == 0)
            qWarning("Skipping %s: not a font", qUtf8Printable(path));
        for (int index = 0; index < faceCount; ++index) {
            const FontFace face(bytes, index);
            if (!face.isValid()) {
                qWarning("Skipping face %d of %s: not a font", index, qUtf8Printable(path));
                continue;
            }
            const QString name = face.name();
            const std::array<int, 4> distance = face.distanceFromRegular();
            if (fonts.contains(name) && nearest.value(name) <= distance)
                continue;
            fonts.insert(name, describe(path, index, face));
            nearest.insert(name, distance);
        }
    }
    // The map is ordered by name, so scan() settles clashes of ids in the same order for the same
    // fonts.
    return fonts;
}

// What a file cannot tell follows from the name, so that it is the same in every run.
void assignTraits(Font &font, const QJsonObject &given)
{
    // The first four bytes of the digest, read in a fixed byte order so that the traits are the
    // same on every machine. A hash of 12 gives id 100000012, VIP, business and author 1005,
    // unless catalogue.json says otherwise.
    const quint32 hash = qFromBigEndian<quint32>(md5(font.name.toUtf8()).constData());
    font.id = qint64(given["id"].toDouble(kFirstId + hash % kIdRange));
    font.isVip = given["vip"].toBool(hash % 3 == 0);
    font.isBusiness = given["business"].toBool(hash % 4 == 0);
    font.authorId = given["authorId"].toString(QString::number(1000 + hash % 7));
    // The given value can only take the subset away; it cannot grant one to a font that does not
    // draw its own name.
    font.hasNameSubset = font.hasNameSubset && given["subset"].toBool(true);
}

// Ranks each font within its family, then sorts by rank and id. Kai with id 30, Kai Bold of the
// same family with id 10 and Song with id 20 get ranks 0, 1 and 0, and so come out as Song, Kai,
// Kai Bold. The ranks are kept by id, so ids must be unique by now.
void spreadFamilies(QVector<Font> &fonts)
{
    QHash<QString, int> seen;
    QHash<qint64, int> rankInFamily;
    for (const Font &font : fonts)
        rankInFamily[font.id] = seen[font.family]++;
    std::sort(fonts.begin(), fonts.end(), [&rankInFamily](const Font &a, const Font &b) {
        return std::pair(rankInFamily.value(a.id), a.id) < std::pair(rankInFamily.value(b.id), b.id);
    });
}

// Searches the lists in the order given. The result points into a list, so it holds only until
// that list changes.
template <typename Test>
const Font *findFont(std::initializer_list<const QVector<Font> *> lists, Test test)
{
    for (const QVector<Font> *fonts : lists) {
        const auto found = std::find_if(fonts->begin(), fonts->end(), test);
        if (found != fonts->end())
            return &*found;
    }
    return nullptr;
}

// Whether the file still begins as a font with the face, which tells a file that has been emptied or cut
// short from one that has been rewritten, without reading it whole.
bool hasFontHead(const QString &path, int faceIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    constexpr int kTableRecord = 16;
    constexpr int kOffsetTable = 12;
    const auto tablesFitAt = [&](qint64 offset) {
        if (!file.seek(offset))
            return false;
        const QByteArray head = file.read(kOffsetTable);
        if (head.size() < kOffsetTable)
            return false;
        const quint32 version = qFromBigEndian<quint32>(head.constData());
        const quint16 tables = qFromBigEndian<quint16>(head.constData() + 4);
        const bool known = version == 0x00010000 || version == 0x4f54544f || version == 0x74727565;
        // The table records must fit in the file as well: a font with 10 tables needs 12 + 160 =
        // 172 bytes after its offset.
        return known && tables > 0 && offset + kOffsetTable + qint64(tables) * kTableRecord <= size;
    };
    const QByteArray head = file.read(kOffsetTable);
    if (!head.startsWith("ttcf"))
        return faceIndex == 0 && tablesFitAt(0);
    const quint32 faces = head.size() < kOffsetTable ? 0 : qFromBigEndian<quint32>(head.constData() + 8);
    // A collection's header is also 12 bytes long, and 4 bytes for each face's offset follow it,
    // so the offset of face 2 is at byte 20.
    if (quint32(faceIndex) >= faces || !file.seek(kOffsetTable + 4 * faceIndex))
        return false;
    const QByteArray offset = file.read(4);
    return offset.size() == 4 && tablesFitAt(qFromBigEndian<quint32>(offset.constData()));
}

} // namespace

FileStamp stampOf(const QString &path)
{
    struct stat status = {};
    // A failed call leaves the text empty, which callers take to mean that the file is gone.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // Device and node tell apart a file that was replaced by another of the same size and time,
    // and the nanoseconds tell two writes within one second.
    const QByteArrayList parts{
        QByteArray::number(quint64(status.st_dev)), QByteArray::number(quint64(status.st_ino)),
        QByteArray::number(qint64(status.st_size)), QByteArray::number(qint64(status.st_mtim.tv_sec)),
        QByteArray::number(qint64(status.st_mtim.tv_nsec))};
    return {parts.join(':'), qint64(status.st_size), S_ISREG(status.st_mode)};
}

QByteArray Font::bytes() const
{
    // For a placeholder this takes the source font's face out of its file first and renames it
    // after.
    const FontFace face(readFile(path), faceIndex);
    if (!face.isValid())
        return {};
    const QByteArray file = face.file();
    return isPlaceholder && !file.isEmpty() ? renamedFont(file, name) : file;
}

Catalogue::Catalogue(const QString &folder) : m_folder(folder) {}

void Catalogue::scan()
{
    const QJsonObject traits = QJsonDocument::fromJson(readFile(m_folder + "/catalogue.json")).object();
    QSet<qint64> ids;
    m_fonts.clear();
    {
        // Held just for the clearing, since reading the folder takes long. Requests still waiting
        // for a reading have their own copy of its future and get their answer.
        const QMutexLocker lock(&m_changedMutex);
        m_changed.clear();
        m_headers.clear();
    }
    for (Font font : readFonts(m_folder)) {
        assignTraits(font, traits[font.name].toObject());
        // Given ids can clash as well as made ones; the font later by name moves up to the next
        // free id.
        while (ids.contains(font.id))
            ++font.id;
        ids.insert(font.id);
        m_fonts << font;
    }
    spreadFamilies(m_fonts);
    makePlaceholders();
    // Filled apart and then swapped in whole, so a reader on another thread sees either the old
    // table or the new one. The sizes are those of whole files on disk, which for a collection
    // differ from Font::size.
    auto sizes = std::make_shared<QHash<qint64, qint64>>();
    for (const QVector<Font> *fonts : {&m_fonts, &m_placeholders}) {
        for (const Font &font : *fonts)
            sizes->insert(font.id, stampOf(font.path).size);
    }
    std::atomic_store(&m_fileSizes, std::shared_ptr<const QHash<qint64, qint64>>(std::move(sizes)));
}

qint64 Catalogue::fileSizeOf(qint64 id) const
{
    // The loaded pointer keeps the table alive until the value is taken, even if a scan replaces
    // it meanwhile.
    return std::atomic_load(&m_fileSizes)->value(id);
}

void Catalogue::makePlaceholders()
{
    m_placeholders.clear();
    for (const auto &placeholder : kPlaceholders) {
        const Font *source = byName(placeholder.source);
        // A font in the folder that has the name itself goes before a placeholder. This relies on
        // the scanned fonts being in place already.
        if (!source || byName(placeholder.name))
            continue;
        const QByteArray bytes = renamedFont(source->bytes(), placeholder.name);
        Font font = describe(source->path, source->faceIndex, FontFace(bytes));
        font.isPlaceholder = true;
        assignTraits(font, {});
        while (byId(font.id))
            ++font.id;
        m_placeholders << font;
    }
}

const Font *Catalogue::byId(qint64 id) const
{
    return servable(findFont({&m_fonts, &m_placeholders}, [id](const Font &font) { return font.id == id; }));
}

const Font *Catalogue::byName(const QString &name) const
{
    return servable(
        findFont({&m_fonts, &m_placeholders}, [&name](const Font &font) { return font.name == name; }));
}

QVector<Font> Catalogue::byIds(const QStringList &ids) const
{
    QVector<Font> found;
    for (const QString &id : ids) {
        // Text that is not a number becomes 0 and is looked up like any other id.
        if (const Font *font = byId(id.toLongLong()))
            found << *font;
    }
    return found;
}

namespace {

QString changeKey(const Font &font, const QByteArray &stamp)
{
    // The name is part of the key because a placeholder shares path and face with its source but
    // has another digest.
    return QStringList{font.path, QString::number(font.faceIndex), font.name, stamp}.join('\n');
}

} // namespace

std::optional<Font> Catalogue::current(const Font &font) const
{
    const FileStamp file = stampOf(font.path);
    const QByteArray &stamp = file.text;
    if (stamp.isEmpty())
        return std::nullopt;
    if (stamp == font.stamp || !file.isRegular)
        return font;
    // Read once for each change, however many replies describe the font, and outside the lock, so that a
    // large file being hashed holds up no other font's description.
    const QString key = changeKey(font, stamp);
    QMutexLocker lock(&m_changedMutex);
    std::shared_future<Description> known = m_changed.value(key);
    // The first request for a change puts its future in the map before it unlocks, so later ones
    // find it and wait instead of reading the file too.
    if (!known.valid()) {
        std::promise<Description> reading;
        known = reading.get_future().share();
        m_changed.insert(key, known);
        lock.unlock();
        const QByteArray bytes = font.bytes();
        Description described;
        if (!bytes.isEmpty())
            described = std::pair(QString(md5(bytes).toHex()), qint64(bytes.size()));
        // Set even when the bytes were no font, since the waiting requests would otherwise block;
        // that answer too is remembered for this stamp.
        reading.set_value(described);
    } else {
        lock.unlock();
    }
    const Description &described = known.get();
    if (!described)
        return std::nullopt;
    // Id, name and traits stay as scanned. With the new stamp, a further call for this copy
    // returns early until the file changes again.
    Font now = font;
    std::tie(now.md5, now.size) = *described;
    now.stamp = stamp;
    return now;
}

bool Catalogue::isDescribed(const Font &font) const
{
    const FileStamp file = stampOf(font.path);
    // In these cases current() answers from the stamp alone, also when its answer is that there is
    // no font.
    if (file.text.isEmpty() || file.text == font.stamp || !file.isRegular)
        return true;
    const QMutexLocker lock(&m_changedMutex);
    const std::shared_future<Description> known = m_changed.value(changeKey(font, file.text));
    // Waiting for zero seconds only asks whether the reading is finished.
    return known.valid() && known.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QVector<Font> Catalogue::fonts() const
{
    QVector<Font> servable;
    servable.reserve(m_fonts.size());
    std::copy_if(m_fonts.begin(), m_fonts.end(), std::back_inserter(servable),
                 [this](const Font &font) { return isServable(font); });
    return servable;
}

bool Catalogue::isServable(const Font &font) const
{
    const FileStamp file = stampOf(font.path);
    const QByteArray &stamp = file.text;
    if (stamp.isEmpty())
        return false;
    // A pipe is looked into only by the request that takes what it brings.
    if (stamp == font.stamp || !file.isRegular)
        return true;
    // Unlike changeKey(), this leaves out the name, since the head of the file is the same for a
    // placeholder and its source.
    const QString key = QStringList{font.path, QString::number(font.faceIndex), stamp}.join('\n');
    const QMutexLocker lock(&m_changedMutex);
    auto known = m_headers.constFind(key);
    // The lock stays held while the head is read, which is a few short reads at most, and each
    // stamp of a face is looked into once until the next scan.
    if (known == m_headers.constEnd())
        known = m_headers.insert(key, hasFontHead(font.path, font.faceIndex));
    return *known;
}

const Font *Catalogue::servable(const Font *font) const
{
    return font && isServable(*font) ? font : nullptr;
}

// The names are tested first, so that only files of matching fonts are looked up on disk.
QVector<Font> Catalogue::search(const QString &keyword) const
{
    QVector<Font> found;
    for (const Font &font : m_fonts) {
        // Whether a changed file is still the font is told once it is described, which the caller does.
        if (!font.namesInAllLanguages.filter(keyword, Qt::CaseInsensitive).isEmpty() && isServable(font))
            found << font;
    }
    return found;
}

} // namespace fontservice
