#include "host/vrt/profile.h"

#include "foundation/host/vrt/vdirs.h"
#include "host/vrt/files.h"

#include <QDir>
#include <QStandardPaths>

namespace standin::profile {
namespace {

QString absolute(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

QString folder()
{
    const QString chosen = qEnvironmentVariable("GLYPHORA_PROFILE");
    if (!chosen.isEmpty())
        return absolute(chosen);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/glyphora";
}

QString path(const QString &relativePath)
{
    const QString result = folder() + '/' + relativePath;
    QDir().mkpath(QFileInfo(result).path());
    return result;
}

QString addonsFolder()
{
    const QString chosen = qEnvironmentVariable("GLYPHORA_ADDONS");
    return absolute(chosen.isEmpty() ? vrt::dirs::frameworks() + "/../addons" : chosen);
}

QString serviceUrl()
{
    return readJsonFile(folder() + "/service.json").value("url").toString();
}

} // namespace standin::profile
