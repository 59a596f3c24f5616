#include "foundation/hostobjects.h"

#include "foundation/files.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vappmgr.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostservices.h"

namespace {

IVApplication *coreApplication()
{
    const VxApplication *application = VxApplication::instance();
    return application ? application->coreApplication() : nullptr;
}

bool hasResourcePlugin()
{
    const QString name = QStringLiteral("vplumeresource");
    VPluginManager *plugins = VPluginManager::getInstance();
    QString path;
    return (plugins && plugins->getPlugin(name)) || frameworkLibraryPath(name, path);
}

} // namespace

VxMainWindow *currentMainWindow()
{
    const VxApplication *application = VxApplication::instance();
    return application ? application->currentMainWindow() : nullptr;
}

VxMainWindow *relatedMainWindow(const QObject *object)
{
    const VxApplication *application = VxApplication::instance();
    return application ? application->findRelativeMainWindowX(object) : nullptr;
}

VxMainWindow *mainWindowOfDocument(IVDocument *document)
{
    const VApplication *application = VApplication::instance();
    if (!document || !application)
        return nullptr;
    for (VMainWindow *candidate : application->getMainWindows()) {
        auto *window = qobject_cast<VxMainWindow *>(candidate);
        if (window && window->viewOf(document))
            return window;
    }
    return nullptr;
}

VCommand *findCommand(const QString &id)
{
    return findMainWindowCommand(currentMainWindow(), id);
}

VCommand *findMainWindowCommand(VMainWindow *mainWindow, const QString &id)
{
    const VCommands *commands = mainWindow ? mainWindow->commands() : nullptr;
    return commands ? commands->command(id) : nullptr;
}

IVApplication *applicationOfWidget(const QObject *object)
{
    const auto *window = qobject_cast<VxMainWindow *>(VMainWindow::getMainWindow(object));
    return window ? window->coreApplication() : coreApplication();
}

IVView *currentView()
{
    const IVApplication *core = coreApplication();
    return core ? core->activeView() : nullptr;
}

IVView *currentMainWindowView()
{
    const VxMainWindow *window = currentMainWindow();
    const IVDocument *document = window ? window->activeDocument() : nullptr;
    return document ? document->activeView() : nullptr;
}

IVDocument *currentDocument()
{
    const IVApplication *core = coreApplication();
    return core ? core->activeDocument() : nullptr;
}

IVDocument *activeDocumentOf(const QObject *object)
{
    const VxMainWindow *window = relatedMainWindow(object);
    return window ? window->activeDocument() : nullptr;
}

quint64 activeDocumentKey(const QObject *object)
{
    return documentKey(activeDocumentOf(object));
}

QString documentNameText(IVDocument *document)
{
    BSTR name = nullptr;
    if (!document || FAILED(document->name(&name)))
        return {};
    const QString text = stringFromBstr(name);
    SysFreeString(name);
    return text;
}

QString documentIdString(IVDocument *document)
{
    if (!document)
        return {};
    return QStringLiteral("%1%2")
        .arg(document->idHigh(), 0, 16)
        .arg(document->idLow(), 8, 16, QLatin1Char('0'));
}

bool isDocumentOpen(IVDocument *document)
{
    const IVApplication *core = coreApplication();
    if (!document || !core)
        return false;
    for (int i = 0; i < core->documentCount(); ++i) {
        if (core->document(i) == document)
            return document->state() == IVDocument::Open;
    }
    return false;
}

QString currentRibbonTabName(const QObject *object)
{
    const VxMainWindow *window = relatedMainWindow(object);
    const VRbTabWidget *ribbon = window ? window->headerBar() : nullptr;
    const VRbSubTabBar *tabBar = ribbon ? ribbon->subTabBar() : nullptr;
    const VListCommand *tabs = tabBar ? tabBar->listCommand() : nullptr;
    const VCommand *tab = tabs ? tabs->commandAt(tabBar->currentIdx()) : nullptr;
    return tab ? tab->property("id").toString() : QString();
}

bool isResourceShopAvailable()
{
    const VAppMgr *apps = VAppMgr::getInstance();
    return hasResourcePlugin() && apps && apps->getApp(QStringLiteral("plumeresourceshop"));
}

bool isSlideShowPlaying(const QWidget *widget)
{
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return false;
    const QVariantMap arguments{{"mwObj", addressOf(widget)}};
    return core->invokeFunction("isSldPlaying", arguments).value("result").toBool();
}
