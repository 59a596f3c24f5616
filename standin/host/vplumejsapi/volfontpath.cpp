#include "foundation/host/vplumejsapi/volfontpath.h"

#include "host/vrt/profile.h"

#include <QDir>
#include <QRegularExpression>

QString VOlFontPath::getPrivateFontPath()
{
    return accessDirPath(standin::profile::folder() + "/plumeFonts/");
}

QString VOlFontPath::getFontCachePath()
{
    return accessDirPath(standin::profile::folder() + "/plumeFonts/cache/");
}

QString VOlFontPath::getOnlineFontPath(const QString &fontName)
{
    static const QRegularExpression unsafe(R"([/\\\x00-\x1f])");
    if (fontName.isEmpty() || fontName.contains(unsafe))
        return {};
    return getPrivateFontPath() + fontName + ".ttf";
}

QString VOlFontPath::accessDirPath(const QString &folder)
{
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}
