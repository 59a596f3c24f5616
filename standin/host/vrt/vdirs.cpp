#include "foundation/host/vrt/vdirs.h"

#include "foundation/host/vrt/vrt.h"
#include "host/vrt/profile.h"

#include <QDir>
#include <QRegularExpression>

#include <dlfcn.h>

namespace vrt {
namespace {

// Programs that have the add-on's code linked in, such as its tests, count as the add-on.
constexpr char kLinkedInModule[] = "glyphora";

QFileInfo fileOfModule(const void *module)
{
    Dl_info info{};
    return dladdr(module, &info) ? QFileInfo(QFile::decodeName(info.dli_fname)) : QFileInfo();
}

QString made(const QString &folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString dirs::officeHome()
{
    return made(standin::profile::folder());
}

QString dirs::officeData()
{
    return made(standin::profile::folder() + "/data");
}

QString dirs::downloadTemplates()
{
    return made(standin::profile::folder() + "/downloads");
}

QString dirs::frameworks()
{
    static const QString folder = fileOfModule(kLinkedInModule).absolutePath();
    return folder;
}

QString dirs::getLibRelativePath(const QString &moduleName)
{
    return getLibFileName(moduleName);
}

QString dirs::getModuleName(const void *module)
{
    const auto library = QRegularExpression("^lib(.+)\\.so").match(fileOfModule(module).fileName());
    return library.hasMatch() ? library.captured(1) : QString(kLinkedInModule);
}

QString dirs::pluginResourceDirPath(const void *module, const QString &subPath)
{
    return pluginconfig::getPluginPath(getModuleName(module), subPath);
}

QStringList dirs::pluginMuiPath(const QString &pluginName, const void *module)
{
    QStringList folders{pluginResourceDirPath(module, "mui"), pluginconfig::getPluginPath(pluginName, "mui")};
    folders.removeDuplicates();
    return folders;
}

QString pluginconfig::getPluginPath(const QString &pluginName, const QString &subPath)
{
    return QDir::cleanPath(standin::profile::addonsFolder() + '/' + pluginName + '/' + subPath);
}

} // namespace vrt
