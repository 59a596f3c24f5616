// What runs when a host loads the library, and the functions that the library exports.

#include "controller/volfontcontroller.h"
#include "controller/volfontcontrollerpluginbridgeobject.h"
#include "foundation/host/vshell/vcommandfactory.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "gallery/commands/onlinefontcommands.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"
#include "missingfonts/panes/vxtponlinefontcommand.h"
#include "webapi/script/vjobjonlinefonts.h"
#include "webapi/textresources/commands/volfontfzbcommand.h"
#include "webapi/textresources/commands/vxinsertonlinebulletcommand.h"
#include "webapi/textresources/commands/vxsldtpplumetextcommand.h"

#include <QApplication>
#include <QTimer>

namespace {

VCommandFactoryItem<VxMoreOnlineFontsCommand, VxMainWindow>
    moreFontsCommand(QStringLiteral("VxMoreOnlineFontsCommand"));
VCommandFactoryItem<VxReplaceOnlineFontsCommand, VxMainWindow>
    replaceFontsCommand(QStringLiteral("VxReplaceOnlineFontsCommand"));
VCommandFactoryItem<VxTpOnlineFontCommand, VxMainWindow>
    fontPaneCommand(QStringLiteral("VxTpOnlineFontCommand"));

VCommandFactoryItem<VxInsertOnlineBulletCommand, VxMainWindow>
    bulletsCommand(QStringLiteral("VxInsertOnlineBulletCommand"));
VCommandFactoryItem<VxTpPlumeTextCommand, VxMainWindow>
    textPaneCommand(QStringLiteral("VxTpPlumeTextCommand"));
VCommandFactoryItem<VxSldTpPlumeTextCommand, VxMainWindow>
    slideTextPaneCommand(QStringLiteral("VxSldTpPlumeTextCommand"));
VCommandFactoryItem<VOlFontFzbCommand, VxMainWindow> panelCommand(QStringLiteral("VOlFontFzbCommand"));
VCommandFactoryItem<VxOrbOlFontFzbCommand, VxMainWindow>
    writerPanelCommand(QStringLiteral("VxOrbOlFontFzbCommand"));
VCommandFactoryItem<VxSldOlFontFzbCommand, VxMainWindow>
    slidePanelCommand(QStringLiteral("VxSldOlFontFzbCommand"));
VCommandFactoryItem<VxTblOlFontFzbCommand, VxMainWindow>
    sheetPanelCommand(QStringLiteral("VxTblOlFontFzbCommand"));

// The host is still setting itself up while it loads the library, so the add-on starts on the first turn of
// its event loop. From then on the host finds it through the bridge object.
const struct StartUp
{
    StartUp()
    {
        QTimer::singleShot(0, [] {
            VOlFontController::instance();
            VOlFontControllerPluginBridgeObject::instance();
            VOlfMenuListHandle::prepareBeforeFirstBox(qApp);
        });
    }
} startUp;

} // namespace

extern "C" Q_DECL_EXPORT VJSObjectCreator GetExtensionJsApiObjCreateFn()
{
    return createOnlineFontsJsObject;
}

// The missing-fonts page of the current main window, made hidden if there is none yet.
extern "C" Q_DECL_EXPORT QWidget *CreateMissFontTpWebWidgetObjectFn()
{
    VxMainWindow *window = currentMainWindow();
    QWidget *existing = window ? findMissFontWebWidget(window) : nullptr;
    return existing ? existing : createMissFontWebWidget(window);
}
