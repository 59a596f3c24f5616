#include "foundation/host/vshell/vxapplication.h"

#include "foundation/host/nuolite/nuojscore.h"
#include "foundation/host/nuolite/vdomainmgr.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vapptranslators.h"
#include "foundation/host/vshell/legacycommand.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/vshell/application/shell.h"

#include <QMessageBox>

namespace {

// The stand-in's legacy commands are only there to be bound; running one brings the windows up to date.
class ApplicationActionTarget final : public IActionTarget
{
public:
    HRESULT exec(quint32, quint16, int, IDataPump *) override
    {
        VxApplication::instance()->refresh();
        return S_OK;
    }
};

QMessageBox::Icon messageIcon(int icon)
{
    switch (icon) {
    case VxApplication::IconError:
        return QMessageBox::Critical;
    case VxApplication::IconQuestion:
        return QMessageBox::Question;
    case VxApplication::IconWarning:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

VCoreApplication::VCoreApplication(int &argc, char **argv) : QApplication(argc, argv) {}

VCoreApplication *VCoreApplication::instance()
{
    return qobject_cast<VCoreApplication *>(QCoreApplication::instance());
}

vrt::VAppTranslators *VCoreApplication::translator() const
{
    return vrt::VAppTranslators::instance();
}

VPluginManager *VCoreApplication::getPluginMgr() const
{
    return VPluginManager::getInstance();
}

VDomainMgr *VCoreApplication::getDomainMgr() const
{
    return VDomainMgr::instance();
}

VCefViewManager *VCoreApplication::getWebviewManager() const
{
    return VCefViewManager::instance();
}

VApplication::VApplication(int &argc, char **argv) : VCoreApplication(argc, argv)
{
    new VAppSkin(this);
}

VApplication::~VApplication() = default;

VApplication *VApplication::instance()
{
    return qobject_cast<VApplication *>(QCoreApplication::instance());
}

bool VApplication::event(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return VCoreApplication::event(event);
    // Qt takes the direction from the language whenever a plug-in installs a translation; here it is a
    // choice.
    const Qt::LayoutDirection direction = layoutDirection();
    const bool handled = VCoreApplication::event(event);
    setLayoutDirection(direction);
    return handled;
}

VShellAppsMgr::AppType VApplication::getAppType() const
{
    static const QHash<QString, VShellAppsMgr::AppType> types = {{"tbl", VShellAppsMgr::Spreadsheet},
                                                                 {"sld", VShellAppsMgr::Presentation},
                                                                 {"pdf", VShellAppsMgr::Pdf}};
    return types.value(applicationName().toLower(), VShellAppsMgr::Writer);
}

VAppSkin *VApplication::skin() const
{
    return findChild<VAppSkin *>(QString(), Qt::FindDirectChildrenOnly);
}

QIcon VApplication::loadIcon(const QString &name) const
{
    return VDrawHelper::loadIcon(name);
}

QList<VMainWindow *> VApplication::getMainWindows() const
{
    return shell::mainWindows();
}

bool VApplication::isForceUpdateCommand() const
{
    return false;
}

struct VxApplication::Private
{
    IVApplication *core = nullptr;
    ApplicationActionTarget actionTarget;
    VFileHistory fileHistory;
};

VxApplication::VxApplication(int &argc, char **argv)
    : VApplication(argc, argv)
    , d(std::make_unique<Private>())
{}

VxApplication::~VxApplication() = default;

VxApplication *VxApplication::instance()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance());
}

IVApplication *VxApplication::coreApplication() const
{
    return d->core;
}

void VxApplication::setCoreApplication(IVApplication *core)
{
    d->core = core;
}

VxMainWindow *VxApplication::currentMainWindow() const
{
    return shell::currentWindow();
}

VxMainWindow *VxApplication::findRelativeMainWindowX(const QObject *object) const
{
    auto *window = qobject_cast<VxMainWindow *>(VMainWindow::getMainWindow(object));
    return window ? window : currentMainWindow();
}

IActionTarget *VxApplication::actionTarget() const
{
    return &d->actionTarget;
}

VFileHistory *VxApplication::fileHistory() const
{
    return &d->fileHistory;
}

void VxApplication::refresh()
{
    for (VMainWindow *window : getMainWindows()) {
        window->commands()->updateAll();
        window->update();
    }
    emit refreshed();
}

void VxApplication::messageBox(const QString &text, int icon)
{
    // On the heap, because the parent may be deleted while the box is open.
    auto *box = new QMessageBox(messageIcon(icon), applicationDisplayName(), text, QMessageBox::Ok,
                                currentMainWindow());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

bool VxApplication::isEmbeddedBrowserAvailable() const
{
    return true;
}

void VxApplication::openInEmbeddedBrowser(const QUrl &url)
{
    emit embeddedBrowserRequested(url);
}
