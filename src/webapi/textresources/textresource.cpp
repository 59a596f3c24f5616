/*
 * Decides where a resource's file lies in the cache and whether its fonts are there. A location is
 * built from type, id and the last component of the source, and is checked before any folder is
 * made.
 */
#include "webapi/textresources/textresource.h"

#include "controller/fontapply.h"
#include "gallery/previewcard/previewcache.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

QString fileNameOf(const QString &source)
{
    // The query is removed first: "a/b.png?x=1" gives "b.png".
    return QFileInfo(QUrl(source, QUrl::TolerantMode).toString(QUrl::RemoveQuery)).fileName();
}

// Judged without the characters that templateCachePath drops, or ".:." would pass and become "..".
bool isSafePathPart(QString part)
{
    static const QRegularExpression dropped("[*?:/<>|]");
    part.remove(dropped);
    return !part.isEmpty() && part != "." && part != ".." && !part.contains('\\')
           && !part.contains(QChar::Null);
}

} // namespace

bool areResourceFontsPresent(const TextResourceArgs &resource)
{
    // A resource without fonts counts as complete.
    return std::all_of(resource.fonts.begin(), resource.fonts.end(),
                       [](const VOlFontDownloadInfo &font) { return isHostOnlineFont(font.fontName); });
}

bool isSafeResourceLocation(const QString &resType, const QString &id, const QString &source)
{
    // Checked in decoded form, so "a%5Cb" is refused for its backslash; the path built below keeps
    // the name undecoded.
    const QString fileName = QUrl::fromPercentEncoding(fileNameOf(source).toUtf8());
    return isSafePathPart(resType) && (id.isEmpty() || isSafePathPart(id)) && isSafePathPart(fileName);
}

QString resourceFilePathOf(const QString &resType, const QString &id, const QString &source)
{
    if (!isSafeResourceLocation(resType, id, source))
        return {};
    QStringList folders{"plumeresourceshop", resType};
    // An empty id leaves out its folder level.
    if (!id.isEmpty())
        folders.append(id);
    return templateCachePath(folders, false) + fileNameOf(source);
}
