#include "foundation/fonts/fontcache.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/resourcedownload.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

namespace {

QString cacheFolder(const QString &name)
{
    return VOlFontPath::accessDirPath(VOlFontPath::getFontCachePath() + name + QDir::separator());
}

QString cacheFile(const QString &folder, const QString &fontId, const char *suffix)
{
    return isDecimalFontId(fontId) ? folder + fontId + suffix : QString();
}

void downloadIntoCache(
    const QString &savePath, const QString &address, qint64 maxBytes,
    const std::function<void()> &onStored = [] {})
{
    static QSet<QString> onTheirWay;
    if (savePath.isEmpty() || onTheirWay.contains(savePath))
        return;
    onTheirWay.insert(savePath);

    ResDownloadRequest request;
    request.resourceArgs.urls = QStringList{QUrl(address).toString()};
    request.resourceArgs.resSize = maxBytes;
    request.saveArgs.saveFilePath = savePath;
    const auto onEnded = [savePath](const QString &, const auto &) { onTheirWay.remove(savePath); };
    const auto onSuccess = [onEnded, onStored](const QString &id, const DownloadSuccessInfo &info) {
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
    const QVector<uint> characters = text.toUcs4();
    return subset.isValid() && std::any_of(characters.begin(), characters.end(), [&subset](uint character) {
               return !QChar::isSpace(character) && subset.supportsCharacter(character);
           });
}

bool keepIfUsableSubset(const QString &path, const QString &text)
{
    constexpr int kAnyPixelSize = 12;
    if (isUsableSubset(QRawFont(path, kAnyPixelSize), text))
        return true;
    QFile::remove(path);
    return false;
}
