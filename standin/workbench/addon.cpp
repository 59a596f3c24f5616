/*
 * Loads the add-on's library and wraps each call to it in a plain function. load() comes first;
 * the add-on then registers a bridge object, and nearly all later calls go to that object by
 * method name. Results come back through variables that are preset here, so a call that is not
 * answered yields the preset value. Two functions are instead resolved straight from the library.
 */
#include "workbench/addon.h"

#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "host/nuo/fonttable.h"
#include "host/nuolite/web/scriptengine.h"
#include "host/vshell/application/addoncalls.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace workbench::addon {
namespace {

constexpr char kModule[] = "glyphora";

QLibrary &library()
{
    // The path is worked out on the first call and kept. Destroying a QLibrary does not unload it,
    // so the add-on's code stays loaded.
    static QLibrary instance(vrt::pluginconfig::getPluginPath(kModule) + '/' + vrt::getLibFileName(kModule));
    return instance;
}

void raiseStore()
{
    QWidget *store = nullptr;
    ::addon::call(bridge(), "getFontsDlg", store);
    if (store)
        store->raise();
}

// A store that is asked for again may lie behind other windows. The signal comes before it is shown.
void raiseStoreWhenAskedFor()
{
    // There is no bridge if the add-on did not register one by now, and then nothing is connected
    // for the rest of the run.
    QObject *object = bridge();
    if (!object)
        return;
    // A timer without an interval fires on the next turn of the event loop, by when the store is
    // shown. As a child of the bridge it goes away with it, and several signals within one turn
    // only restart it, so the store is raised once.
    auto *nextTurn = new QTimer(object);
    nextTurn->setSingleShot(true);
    // The signal is connected by its text because the bridge is known only as a QObject, whose
    // type does not declare it.
    QObject::connect(object, SIGNAL(sigMoreFontDialogIsShow()), nextTurn, SLOT(start()));
    QObject::connect(nextTurn, &QTimer::timeout, object, raiseStore);
}

} // namespace

bool load()
{
    // An add-on that is not installed is a normal case and gives no warning, unlike a file that
    // fails to load.
    if (!QFile::exists(library().fileName()))
        return false;
    if (!library().load()) {
        qWarning().noquote() << library().errorString();
        return false;
    }
    // The exported function is called once, here, and what it returns is the creator that gets
    // registered. The export is optional: without it load() still succeeds.
    if (const QFunctionPointer getCreator = library().resolve("GetExtensionJsApiObjCreateFn"))
        standin::registerScriptExtension(kModule, reinterpret_cast<VJSObjectCreator (*)()>(getCreator)());
    // The add-on registers its bridge on the first turn of the event loop.
    QTimer::singleShot(0, qApp, raiseStoreWhenAskedFor);
    return true;
}

void notifyMissingFontsChanged()
{
    ::addon::call(bridge(), "curDocMissFontChange");
}

void preloadMissingFontsPage()
{
    // The add-on looks its page up by name, and would find the one in its own modal dialog.
    if (!bridge() || QApplication::activeModalWidget())
        return;
    // The bridge has to be tested before this, since resolve() would load the library by itself if
    // it were not loaded yet.
    if (const QFunctionPointer create = library().resolve("CreateMissFontTpWebWidgetObjectFn"))
        reinterpret_cast<QWidget *(*)()>(create)();
}

void showMissingFontsInStore(const QStringList &names)
{
    ::addon::call(bridge(), "showOnlineMissFontDlg", names);
}

void announceFont(const QString &name, qint64 id)
{
    // Every font is announced as not VIP and with a price of 0, whatever its id.
    const bool isVip = false;
    const float price = 0;
    ::addon::call(bridge(), "addFontInfo", name, id, isVip, price);
}

void refreshFontLists()
{
    ::addon::call(bridge(), "refreshOnlineFonts");
}

bool isFontAccessible(const QString &name)
{
    bool accessible = false;
    ::addon::call(bridge(), "checkFontAccessible", name, accessible);
    return accessible;
}

bool removePrivateFont(const QString &name)
{
    // The font table is used only when there is no bridge. If the add-on is there and reports
    // false, that is the answer, and removal is not tried a second way.
    if (!bridge())
        return standin::FontTable::instance()->remove(name);
    bool removed = false;
    ::addon::callFor(&removed, bridge(), "removePrivateFont", name);
    return removed;
}

void prepareFontDialog()
{
    registerFontDialog(nullptr, {});
}

void registerFontDialog(VxShellDialog *dialog, const QVariantMap &options)
{
    ::addon::call(bridge(), "registerFontDlg", dialog, options);
}

bool isFontNameBlocked(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name)
{
    bool blocked = false;
    ::addon::call(bridge(), "isBlockFontDlgSetFontName", dialog, combo, name, blocked);
    return blocked;
}

bool canFontDialogApply(VxShellDialog *dialog, const QVariantMap &options)
{
    // Starts as true, unlike the other answers here, so that a dialog can still apply fonts when
    // nobody objects.
    bool agreed = true;
    ::addon::call(bridge(), "canFontDlgApplyContinue", dialog, options, agreed);
    return agreed;
}

void canFontsApply(const QVariantMap &fonts, const std::function<void(bool)> &answer)
{
    // If the call does not go through, the answer is given before this function returns. Callers
    // must therefore be ready for it both at once and later.
    if (!::addon::call(bridge(), "canFontsApplyContinue", fonts, answer))
        answer(true);
}

} // namespace workbench::addon
