#include "controller/privatefontfolder.h"

#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumejsapi/volfontpath.h"

#include <QFile>

QString privateFontFilePath(const QString &name)
{
    return isSafeFontName(name) ? VOlFontPath::getPrivateFontPath() + name + ttfSuffix() : QString();
}

bool isFontFileInPrivateFolder(const QString &name)
{
    return QFile::exists(privateFontFilePath(name));
}
