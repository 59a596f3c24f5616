#pragma once

#include <QStringList>

// The host's folders, without a trailing separator. A "module" is any address inside a library's code.
namespace vrt {
namespace dirs {

// The user's writable folders; they exist when the call returns.
QString officeHome();
QString officeData();
QString downloadTemplates();

// The folder of the libraries that are no plug-ins, and the place of one library below it.
QString frameworks();
QString getLibRelativePath(const QString &moduleName);

// The bare name of a module, such as "glyphora".
QString getModuleName(const void *module);

// The folder that holds a module's mui/ and res/, or a folder below it.
QString pluginResourceDirPath(const void *module, const QString &subPath = {});

// The folders that hold a plug-in's resources by language, best first.
QStringList pluginMuiPath(const QString &pluginName, const void *module);

} // namespace dirs

namespace pluginconfig {

// The folder in which a plug-in's library lies, or would lie if it were installed.
QString getPluginPath(const QString &pluginName, const QString &subPath = {});

} // namespace pluginconfig
} // namespace vrt

namespace vpluginconfig = vrt::pluginconfig;
