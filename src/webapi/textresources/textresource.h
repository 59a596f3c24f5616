#pragma once

#include "controller/download/volfontdownloadinfo.h"

#include <QList>
#include <QMetaType>
#include <QVariantMap>

// A word art, text-box style, bullet or font, as a page names it.
struct VPlumeTextResInfo
{
    // "bullet", "font", "wordart" or "textbox"; also the key of the description in the selected shape.
    QString resType;
    QString id;
    QString url;
    // Lower-case hexadecimal.
    QString md5;
    QString name;
    // Stored in the shape after an insert.
    QString description;
    QList<VOlFontDownloadInfo> fonts;
    // Every argument of the page's call.
    QVariantMap args;
};
Q_DECLARE_METATYPE(VPlumeTextResInfo)

using TextResourceArgs = VPlumeTextResInfo;

bool areResourceFontsPresent(const TextResourceArgs &resource);

// Whether a file named after the last component of `source`, a path or an address, stays inside the folder of
// that type and id.
bool isSafeResourceLocation(const QString &resType, const QString &id, const QString &source);
// Where that file is kept; the folder is created. Empty, with nothing created, unless the location is safe.
QString resourceFilePathOf(const QString &resType, const QString &id, const QString &source);
