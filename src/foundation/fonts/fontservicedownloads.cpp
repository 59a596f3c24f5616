#include "foundation/fonts/fontservicedownloads.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vrt/vdirs.h"

#include <QDir>
#include <QFile>

QString fontServiceDownloadPath(const QString &fontId)
{
    const QString folder = vrt::dirs::officeHome() + "/plumeFonts/fontsdk";
    QDir().mkpath(folder);
    return isDecimalFontId(fontId) ? folder + QStringLiteral("/cache/download/%1.ttf").arg(fontId)
                                   : QString();
}

void removeRefusedDownload(const QString &fontId, const QString &path)
{
    const QString kept = fontServiceDownloadPath(fontId);
    if (!kept.isEmpty() && !path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(kept))
        QFile::remove(kept);
}
