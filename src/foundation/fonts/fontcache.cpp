/*
 * Builds the paths of the cached previews, menu pictures and subset fonts, downloads those files,
 * and judges whether a font file can be used. A font id becomes a path, the path is handed to a
 * download, and a subset that arrives is tested against its text and deleted if it fails. A shared
 * set of paths on their way keeps a second request for the same file from starting. An id that is
 * refused gives an empty path, which the download ignores.
 */
#include "foundation/fonts/fontcache.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/resourcedownload.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <QtEndian>

namespace {

QString cacheFolder(const QString &name)
{
    return VOlFontPath::accessDirPath(VOlFontPath::getFontCachePath() + name + QDir::separator());
}

QString cacheFile(const QString &folder, const QString &fontId, const char *suffix)
{
    // Checking for digits keeps separators and dots out of the file name: "123" with ".png"
    // becomes "123.png" in the folder, while "../x" gives an empty path.
    return isDecimalFontId(fontId) ? folder + fontId + suffix : QString();
}

void downloadIntoCache(
    const QString &savePath, const QString &address, qint64 maxBytes,
    const std::function<void()> &onStored = [] {})
{
    // Shared by all kinds of download and keyed by the target path, so two addresses for one file
    // also count as the same download.
    static QSet<QString> onTheirWay;
    if (savePath.isEmpty() || onTheirWay.contains(savePath))
        return;
    onTheirWay.insert(savePath);

    ResDownloadRequest request;
    request.resourceArgs.urls = QStringList{QUrl(address).toString()};
    request.resourceArgs.resSize = maxBytes;
    request.saveArgs.saveFilePath = savePath;
    // Captures the path by value because the callback runs after this function may have returned.
    // If the path were not removed here, that file could not be requested again in this process.
    const auto onEnded = [savePath](const QString &, const auto &) { onTheirWay.remove(savePath); };
    const auto onSuccess = [onEnded, onStored](const QString &id, const DownloadSuccessInfo &info) {
        // onStored runs while the path is still marked, so a subset has been checked, and perhaps
        // removed, before another download to the same path can begin.
        onStored();
        onEnded(id, info);
    };
    dispatchResourceRequest(
        request, onSuccess, [](const QString &, int) {}, onEnded);
}

} // namespace

QString previewImagePath(const QString &fontId)
{
    return cacheFile(cacheFolder(QStringLiteral("preview")), fontId, ".png");
}

QString menuListImagePath(const QString &fontId)
{
    return cacheFile(cacheFolder(QStringLiteral("menulist")), fontId, ".png");
}

QString subsetFontPath(const QString &fontId)
{
    // The folder is worked out once per process, whereas the two picture paths above ask for
    // theirs on every call.
    static const QString folder = cacheFolder(QStringLiteral("subset"));
    return cacheFile(folder, fontId, ".subset");
}

QString customSubsetDir()
{
    static const QString folder = cacheFolder(QStringLiteral("custom_subset"));
    return folder;
}

void downloadPreviewImage(const QString &savePath, const QString &address)
{
    downloadIntoCache(savePath, address, replybounds::kMaxPictureBytes);
}

void downloadMenuListImage(const QString &savePath, const QString &address)
{
    downloadIntoCache(savePath, address, replybounds::kMaxPictureBytes);
}

void downloadSubsetFont(const QString &savePath, const QString &address, const QString &text)
{
    downloadIntoCache(savePath, address, replybounds::kMaxSubsetBytes,
                      [savePath, text] { keepIfUsableSubset(savePath, text); });
}

bool isUsableSubset(const QRawFont &subset, const QString &text)
{
    // UCS-4 makes a character outside the basic plane one value instead of two surrogates, which
    // the font could not be asked about.
    const QVector<uint> characters = text.toUcs4();
    // An empty text or one of blanks alone is never usable, however good the font.
    return subset.isValid() && std::any_of(characters.begin(), characters.end(), [&subset](uint character) {
               return !QChar::isSpace(character) && subset.supportsCharacter(character);
           });
}

bool isCutFontFile(const QString &path)
{
    constexpr int kHeaderBytes = 12;
    constexpr int kTableRecordBytes = 16;
    constexpr int kTableCountAt = 4;
    constexpr int kTableOffsetAt = 8;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray header = file.read(kHeaderBytes);
    const quint32 version = header.size() >= 4 ? qFromBigEndian<quint32>(header.constData()) : 0;
    // Fewer than four bytes leave the version at 0, which ends here as no font. Past this point
    // the file claims to be a font, so anything too short counts as cut.
    if (version != 0x00010000 && version != 0x4f54544f /* OTTO */ && version != 0x74727565 /* true */)
        return false;
    if (header.size() < kHeaderBytes)
        return true;
    const quint16 tableCount = qFromBigEndian<quint16>(header.constData() + kTableCountAt);
    // Each table has a 16-byte record straight after the 12-byte header, so ten tables need a
    // directory of 160 bytes, ending at byte 172.
    const QByteArray records = file.read(qint64(tableCount) * kTableRecordBytes);
    if (records.size() < tableCount * kTableRecordBytes)
        return true;
    for (int i = 0; i < tableCount; ++i) {
        const char *record = records.constData() + i * kTableRecordBytes;
        // Both numbers are unsigned 32-bit values held in 64 bits, so their sum cannot overflow.
        // In a file of 1000 bytes, a table at 900 with length 100 just fits, and length 101 means
        // the file is cut.
        const qint64 offset = qFromBigEndian<quint32>(record + kTableOffsetAt);
        const qint64 length = qFromBigEndian<quint32>(record + kTableOffsetAt + 4);
        if (offset + length > size)
            return true;
    }
    return false;
}

bool keepIfUsableSubset(const QString &path, const QString &text)
{
    // Loading needs some size, but which characters the font maps does not depend on it.
    constexpr int kAnyPixelSize = 12;
    if (isUsableSubset(QRawFont(path, kAnyPixelSize), text))
        return true;
    QFile::remove(path);
    return false;
}
