#include "foundation/host/vshell/vxmainwindow.h"

#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vcorenotify.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/host/vshell/vxview.h"
#include "host/vshell/application/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <functional>

namespace {

QList<VMainWindow *> windowsByAge;
// The window that was active last is at the end.
QList<VxMainWindow *> windowsByUse;

// The modal dialog that keeps the user from the window: an application-modal one, or one opened over it.
QWidget *dialogOver(const QWidget *window)
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == window)
        return nullptr;
    if (dialog->windowModality() == Qt::ApplicationModal)
        return dialog;
    for (const QWidget *owner = dialog->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == window)
            return dialog;
    }
    return nullptr;
}

// Leaves the decision about closing, and the closing itself, to the main window.
class ViewFrame : public QMdiSubWindow
{
public:
    ViewFrame(VxView *view, std::function<void()> requestClose) : m_requestClose(std::move(requestClose))
    {
        setWidget(view);
        setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        setSystemMenu(nullptr);
        // Without an icon of its own the tab would show the application's.
        QPixmap blank(1, 1);
        blank.fill(Qt::transparent);
        setWindowIcon(blank);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        QMetaObject::invokeMethod(this, m_requestClose, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_requestClose;
};

QMdiSubWindow *frameOf(const VxView *view)
{
    return qobject_cast<QMdiSubWindow *>(view->parentWidget());
}

void announceActivation(const VxView *view, nuoNotify::Kind kind)
{
    if (!view)
        return;
    shell::sendCoreNotify(kind, view->document());
    if (VxApplication *application = VxApplication::instance())
        emit application->documentActivated(shell::documentId(view->document()));
}

// Qt mirrors everything in a window but its docks.
Qt::DockWidgetArea trailingDockArea(const QWidget *window)
{
    return window->isRightToLeft() ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
}

} // namespace

const QList<VMainWindow *> &shell::mainWindows()
{
    return windowsByAge;
}

VxMainWindow *shell::currentWindow()
{
    return windowsByUse.isEmpty() ? nullptr : windowsByUse.last();
}

QString shell::documentId(const IVDocument *document)
{
    return QString::number(reinterpret_cast<quintptr>(document));
}

struct VMainWindow::Private
{
    VCommands *commands;
    VRbTabWidget *ribbon;
};

VMainWindow::VMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , d(new Private{new VCommands(this), new VRbTabWidget(this)})
{
    QToolBar *bar = addToolBar(QString());
    bar->setObjectName("RibbonBar");
    bar->setMovable(false);
    bar->layout()->setContentsMargins({});
    bar->addWidget(d->ribbon);
    setContextMenuPolicy(Qt::NoContextMenu);
    windowsByAge.append(this);
}

VMainWindow::~VMainWindow()
{
    windowsByAge.removeOne(this);
    // The controls go before the commands that they show.
    delete d->ribbon;
}

VMainWindow *VMainWindow::getMainWindow(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (const auto *window = qobject_cast<const VMainWindow *>(object))
            return const_cast<VMainWindow *>(window);
        const auto *command = qobject_cast<const VCommand *>(object);
        if (VMainWindow *window = command ? getMainWindow(command->host()) : nullptr)
            return window;
    }
    return nullptr;
}

VApplication *VMainWindow::getApplication() const
{
    return VApplication::instance();
}

VCommands *VMainWindow::commands() const
{
    return d->commands;
}

VRbTabWidget *VMainWindow::headerBar() const
{
    return d->ribbon;
}

VxMdiArea::VxMdiArea(QWidget *parent) : QMdiArea(parent)
{
    setViewMode(TabbedView);
    setDocumentMode(true);
    setTabsClosable(true);
    setFrameShape(NoFrame);
    auto *tabs = findChild<QTabBar *>();
    tabs->setObjectName("DocumentTabs");
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setIconSize({1, 1});
    tabs->setFocusPolicy(Qt::NoFocus);
}

struct VxMainWindow::Private
{
    void setActiveView(VxView *view);
    void becomeCurrent();

    VxMainWindow *q;
    VxMdiArea *area;
    VxTaskPaneContainer *panes;
    QList<VxView *> views = {};
    // Kept here because the area has no active sub-window while the window is hidden or inactive.
    VxView *activeView = nullptr;
};

void VxMainWindow::Private::setActiveView(VxView *view)
{
    if (activeView == view)
        return;
    activeView = view;
    emit q->activeViewChanged(view);
    announceActivation(view, nuoNotify::DocumentActivated);
}

void VxMainWindow::Private::becomeCurrent()
{
    if (shell::currentWindow() == q || !windowsByUse.removeOne(q))
        return;
    windowsByUse.append(q);
    emit q->activeViewChanged(activeView);
    announceActivation(activeView, nuoNotify::TabChanged);
}

VxMainWindow::VxMainWindow(QWidget *parent)
    : VMainWindow(parent)
    , d(new Private{this, new VxMdiArea(this), new VxTaskPaneContainer(this)})
{
    setCentralWidget(d->area);
    addDockWidget(trailingDockArea(this), d->panes);
    connect(d->area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *frame) {
        auto *view = frame ? qobject_cast<VxView *>(frame->widget()) : nullptr;
        if (d->views.contains(view))
            d->setActiveView(view);
    });

    windowsByUse.append(this);
    if (VxApplication *application = VxApplication::instance())
        emit application->mainWindowAdded(this);
}

VxMainWindow::~VxMainWindow()
{
    d->area->disconnect(this);
    d->activeView = nullptr;
    while (!d->views.isEmpty())
        removeView(d->views.last());
    windowsByUse.removeOne(this);
    windowsByAge.removeOne(this);
    delete d->panes;
}

IVApplication *VxMainWindow::coreApplication() const
{
    const VxApplication *application = VxApplication::instance();
    return application ? application->coreApplication() : nullptr;
}

VxMdiArea *VxMainWindow::mdiArea() const
{
    return d->area;
}

VxTaskPaneContainer *VxMainWindow::taskpaneContainer() const
{
    return d->panes;
}

QWidget *VxMainWindow::dialogParent()
{
    return this;
}

IActionTarget *VxWindowBase::actionTarget() const
{
    return nullptr;
}

VxView *VxMainWindow::getActiveView() const
{
    return d->activeView;
}

IVDocument *VxMainWindow::activeDocument() const
{
    return d->activeView ? d->activeView->document() : nullptr;
}

QList<VxView *> VxMainWindow::views() const
{
    return d->views;
}

VxView *VxMainWindow::viewOf(const IVDocument *document) const
{
    const auto found = std::find_if(d->views.cbegin(), d->views.cend(),
                                    [document](const VxView *view) { return view->document() == document; });
    return found == d->views.cend() ? nullptr : *found;
}

bool VxMainWindow::isNeverSaved(const IVDocument *document) const
{
    const VxView *view = viewOf(document);
    return view && view->windowFilePath().isEmpty();
}

void VxMainWindow::addView(VxView *view)
{
    auto *frame = new ViewFrame(view, [this, view] { closeView(view); });
    d->views.append(view);
    d->area->addSubWindow(frame, frame->windowFlags());
    frame->showMaximized();
    emit d->area->subWindowAdded(frame);
    activateView(view);
}

void VxMainWindow::activateView(VxView *view)
{
    if (!d->views.contains(view))
        return;
    d->area->setActiveSubWindow(frameOf(view));
    d->setActiveView(view);
    view->setFocus();
}

void VxMainWindow::closeView(VxView *view)
{
    if (d->views.contains(view) && mayCloseView(view))
        removeView(view);
}

void VxMainWindow::removeView(VxView *view)
{
    const int index = d->views.indexOf(view);
    if (index < 0)
        return;
    IVDocument *document = view->document();
    shell::sendCoreNotify(nuoNotify::DocumentClosing, document);
    emit viewAboutToBeRemoved(view);

    d->views.removeOne(view);
    if (d->views.isEmpty())
        d->setActiveView(nullptr);
    else if (d->activeView == view)
        activateView(d->views.at(qMin(index, d->views.size() - 1)));

    if (VxApplication *application = VxApplication::instance())
        emit application->documentRemoved(shell::documentId(document));
    shell::sendCoreNotify(nuoNotify::DocumentDestroyed, document);
    delete frameOf(view);
}

bool VxMainWindow::mayCloseView(VxView *)
{
    return true;
}

bool VxMainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        d->becomeCurrent();
        // When a drop-down of this window loses the keyboard to a dialog over it, Qt gives the keyboard to
        // this window instead, past the window manager, and may do so after the dialog got it. Keys would
        // then reach nothing until the user clicked the dialog.
        if (QWidget *dialog = dialogOver(this))
            dialog->activateWindow();
    }
    if (event->type() == QEvent::LayoutDirectionChange) {
        addDockWidget(trailingDockArea(this), d->panes);
        // A tab bar mirrors its tabs, but moves their close buttons only when it is laid out anew.
        auto *tabs = d->area->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        tabs->setElideMode(tabs->elideMode());
    }
    if (event->type() == QEvent::Close) {
        const QList<VxView *> open = d->views;
        if (!std::all_of(open.begin(), open.end(), [this](VxView *view) { return mayCloseView(view); })) {
            event->ignore();
            return true;
        }
    }
    return VMainWindow::event(event);
}
