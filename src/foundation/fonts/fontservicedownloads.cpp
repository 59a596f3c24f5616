/*
 * Derives a download's path from the font id alone, and deletes a file only through that derived
 * path, never through the one the caller passed.
 */
#include "foundation/fonts/fontservicedownloads.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vrt/vdirs.h"

#include <QDir>
#include <QFile>

QString fontServiceFolder()
{
    return vrt::dirs::officeHome() + "/plumeFonts/fontsdk";
}

QString fontServiceDownloadPath(const QString &fontId)
{
    return isDecimalFontId(fontId)
               ? fontServiceFolder() + QStringLiteral("/cache/download/%1.ttf").arg(fontId)
               : QString();
}

void removeRefusedDownload(const QString &fontId, const QString &path)
{
    const QString kept = fontServiceDownloadPath(fontId);
    // Cleaning both sides lets spellings such as a//b and a/b compare equal.
    if (!kept.isEmpty() && !path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(kept))
        QFile::remove(kept);
}
