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

// Making a folder that is there already still locks its parent folder in the kernel, where it waits behind
// any file that is being created or replaced beside it; a look at the folder takes no such lock.
void makeFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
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
    makeFolder(QFileInfo(result).path());
    return result;
}

QString settingsFile(const QString &name)
{
    return path("settings/" + name + ".ini");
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
