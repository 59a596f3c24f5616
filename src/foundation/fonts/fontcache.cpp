#include "foundation/fonts/fontcache.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/network/resourcedownload.h"

#include <QDir>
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

void downloadIntoCache(const QString &savePath, const QString &address)
{
    static QSet<QString> onTheirWay;
    if (savePath.isEmpty() || onTheirWay.contains(savePath))
        return;
    onTheirWay.insert(savePath);

    ResDownloadRequest request;
    request.resourceArgs.urls = QStringList{QUrl(address).toString()};
    request.saveArgs.saveFilePath = savePath;
    const auto onEnded = [savePath](const QString &, const auto &) { onTheirWay.remove(savePath); };
    dispatchResourceRequest(
        request, onEnded, [](const QString &, int) {}, onEnded);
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
    downloadIntoCache(savePath, address);
}

void downloadMenuListImage(const QString &savePath, const QString &address)
{
    downloadIntoCache(savePath, address);
}

void downloadSubsetFont(const QString &savePath, const QString &address)
{
    downloadIntoCache(savePath, address);
}
