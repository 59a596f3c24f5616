#include "workbench/addon.h"

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "host/nuo/fonttable.h"
#include "host/nuolite/web/scriptengine.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>

namespace workbench::addon {
namespace {

constexpr char kModule[] = "glyphora";

QLibrary &library()
{
    static QLibrary instance(vrt::pluginconfig::getPluginPath(kModule) + '/' + vrt::getLibFileName(kModule));
    return instance;
}

} // namespace

bool load()
{
    if (!QFile::exists(library().fileName()))
        return false;
    if (!library().load()) {
        qWarning().noquote() << library().errorString();
        return false;
    }
    if (const QFunctionPointer getCreator = library().resolve("GetExtensionJsApiObjCreateFn"))
        standin::registerScriptExtension(kModule, reinterpret_cast<VJSObjectCreator (*)()>(getCreator)());
    return true;
}

QObject *bridge()
{
    return VPluginManager::getInstance()->getPluginInstanceObject("VOlFontController");
}

void notifyMissingFontsChanged()
{
    if (QObject *object = bridge())
        QMetaObject::invokeMethod(object, "curDocMissFontChange");
}

void preloadMissingFontsPage()
{
    // The add-on looks its page up by name, and would find the one in its own modal dialog.
    if (!bridge() || QApplication::activeModalWidget())
        return;
    if (const QFunctionPointer create = library().resolve("CreateMissFontTpWebWidgetObjectFn"))
        reinterpret_cast<QWidget *(*)()>(create)();
}

bool removePrivateFont(const QString &name)
{
    QObject *object = bridge();
    if (!object)
        return standin::FontTable::instance()->remove(name);
    bool removed = false;
    QMetaObject::invokeMethod(object, "removePrivateFont", Q_RETURN_ARG(bool, removed), Q_ARG(QString, name));
    return removed;
}

} // namespace workbench::addon
