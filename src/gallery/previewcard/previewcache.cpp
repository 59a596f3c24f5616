#include "gallery/previewcard/previewcache.h"

#include "foundation/host/vrt/vdirs.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

QString templateCachePath(const QStringList &parts, bool inHostDownloadFolder)
{
    static const QRegularExpression forbidden(R"([*?\\:/<>|])");
    QString path = inHostDownloadFolder ? vrt::dirs::downloadTemplates()
                                        : QDir::fromNativeSeparators(vrt::dirs::officeHome()) + "/templates";
    for (QString part : parts) {
        part.remove(forbidden);
        if (part == "." || part == "..")
            return {};
        path += QDir::separator() + part;
    }
    QDir().mkpath(QDir::fromNativeSeparators(path));
    return path + QDir::separator();
}

QString hoverPreviewCachePath(const QString &type, const QString &id, const QString &url)
{
    if (url.isEmpty())
        return {};
    QStringList parts{"plumeresourceshop", type};
    if (!id.isEmpty())
        parts.append(id);
    const QString folder = templateCachePath(parts);
    return folder.isEmpty() ? QString() : folder + "hover_" + QUrl(url).fileName();
}
