/*
 * Finds, loads and questions the optional AI text plug-in. Support for paragraph icons needs three
 * things in turn: the feature in the store, the library on disk and loaded, and a yes from the
 * object that the plug-in publishes. A failure at any step reads as "not supported".
 */
#include "webapi/textresources/panes/aitextplugin.h"

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"

#include <QDir>
#include <QLibrary>

namespace {

constexpr char kPluginName[] = "vaisld";
// Both a feature of the store and a method of the plug-in.
constexpr char kParagraphIconQuery[] = "isSupportParagraphIcon";

} // namespace

bool loadAiTextPlugin()
{
    const VPluginManager *plugins = VPluginManager::getInstance();
    const QString folder = plugins ? plugins->getPluginPath(kPluginName) : QString();
    if (folder.isEmpty())
        return false;
    const QFileInfo file(QDir(folder), vrt::getLibFileName(kPluginName));
    QLibrary library(file.absoluteFilePath());
    // Destroying a QLibrary does not unload its library, so it stays loaded after this local
    // object is gone.
    return file.isFile() && (library.isLoaded() || library.load());
}

QObject *aiTextPluginObject()
{
    const VPluginManager *plugins = VPluginManager::getInstance();
    return plugins ? plugins->getPluginInstanceObject("vaisld_openfulltxtbeautify") : nullptr;
}

bool isParagraphIconSupported()
{
    IVPlumeCore *core = getPlumeCore();
    // The order matters: the library is not loaded unless the store lists the feature.
    if (!core || !core->supportedFeatures().contains(kParagraphIconQuery) || !loadAiTextPlugin())
        return false;
    bool supported = false;
    // invokeMethod returns false for a null object or an unknown method, so both count as no
    // support. The direct connection has the answer filled in by the time the call returns.
    return QMetaObject::invokeMethod(aiTextPluginObject(), kParagraphIconQuery, Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, supported))
           && supported;
}
