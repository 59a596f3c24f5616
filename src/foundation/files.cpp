/*
 * Reads files and finds out where the host keeps its libraries, so that a switch in another
 * plug-in's ini file can be looked up. The folder search goes from a module already loaded, to the
 * plug-in manager, to the frameworks folder.
 */
#include "foundation/files.h"

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/platform/modulepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// May load the plug-in as a side effect. The state is read again afterwards, because a load that
// did not succeed must give an empty folder.
QString managedPluginFolder(const QString &name)
{
    VPluginManager *plugins = VPluginManager::getInstance();
    VPlugin *plugin = plugins && plugins->loaded() ? plugins->getPlugin(name) : nullptr;
    if (!plugin)
        return {};
    if (plugin->state() != VPlugin::Loaded)
        plugin->load(1, 0);
    return plugin->state() == VPlugin::Loaded ? plugin->localPath() : QString();
}

// Empty when the host has no such library.
QString libraryFolder(const QString &name)
{
    QString path = platform::loadedModulePath(name);
    if (!path.isEmpty())
        return QFileInfo(path).path();
    const QString folder = managedPluginFolder(name);
    if (!folder.isEmpty())
        return folder;
    // Here path is reused as the output and is filled in even when the file does not exist, so the
    // answer decides whether it counts.
    return frameworkLibraryPath(name, path) ? QFileInfo(path).path() : QString();
}

} // namespace

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool frameworkLibraryPath(const QString &libraryName, QString &path)
{
    path = QDir(vrt::dirs::frameworks()).absolutePath() + '/' + vrt::dirs::getLibRelativePath(libraryName);
    return QFile::exists(path);
}

bool pluginIniSwitch(const QString &pluginName, const QString &key, const QString &relativeIniPath)
{
    const QString folder = libraryFolder(pluginName);
    const QString iniPath = folder + QDir::separator() + relativeIniPath;
    // With an empty folder the ini path would begin at the root of the drive, so the folder is
    // tested before the file.
    if (folder.isEmpty() || !QFile::exists(iniPath))
        return false;
    // A missing key reads as "0", and only the exact text "1" switches on: "true" counts as off.
    return QSettings(iniPath, QSettings::IniFormat).value(key, "0").toString() == "1";
}
