/*
 * Docks a narrow column of tabs beside a frame that shows one pane at a time. Each pane belongs to
 * a command: openPane and a click on a closed pane's tab both trigger the command, whose signal
 * leads to Private::open. That creates the content on first use and goes on to showPane, which
 * keeps the current pane, tab states, width and frame visibility in step. Closing is the same
 * showPane call with null, so the tabs stay while the frame goes.
 */
#include "foundation/host/vshell/vxtaskpanecontainer.h"

#include "foundation/host/nuolite/vcefviewwidget.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>

#include <list>
#include <utility>

namespace {

constexpr int kPaneWidth = 340;
constexpr int kTabBarWidth = 40;

struct Pane
{
    // This and content turn null when their object is destroyed, so openPane can skip a dead
    // command and open can create the content again.
    QPointer<VCommand> command;
    QToolButton *tab;
    QWidget *page;
    QPointer<QWidget> content;
};

} // namespace

struct VxTaskPaneContainer::Private
{
    void buildFrame();
    void open(Pane &pane);
    void showPane(Pane *pane);

    VxTaskPaneContainer *q = nullptr;
    QFrame *frame = nullptr;
    QLabel *title = nullptr;
    QStackedWidget *pages = nullptr;
    QFrame *tabBar = nullptr;
    QVBoxLayout *tabs = nullptr;
    // A list, because current and the lambdas in addPane hold Pane addresses that must stay valid
    // when more panes are added.
    std::list<Pane> panes;
    Pane *current = nullptr;
    // The argument of openPane, on its way through the command's trigger.
    QVariantMap action;
};

void VxTaskPaneContainer::Private::buildFrame()
{
    // Has no parent until the constructor puts it into the row layout of the dock's body.
    frame = new QFrame;
    frame->setObjectName("TaskPane");
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Base);
    title = new QLabel(frame);
    title->setObjectName("TaskPaneTitle");
    pages = new QStackedWidget(frame);

    auto *close = new QToolButton(frame);
    close->setObjectName("TaskPaneClose");
    close->setText(QChar(0x00D7));
    close->setToolTip(VxTaskPaneContainer::tr("Close the pane"));
    connect(close, &QToolButton::clicked, q, &VxTaskPaneContainer::closePane);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 6, 6, 6);
    header->addWidget(title, 1);
    header->addWidget(close);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(pages, 1);
}

void VxTaskPaneContainer::Private::open(Pane &pane)
{
    // Emptied at once, so a nested or later trigger, such as a tab click, gets an empty map and
    // not this one.
    const QVariantMap openingAction = std::exchange(action, {});
    // Content is kept while its pane is closed, so reopening finds it as it was.
    if (!pane.content) {
        pane.content = pane.command->createExtendedWidget(pane.page);
        if (pane.content)
            pane.page->layout()->addWidget(pane.content);
        if (auto *view = qobject_cast<VCefViewWidget *>(pane.content)) {
            for (const auto request : {&VCefViewWidget::sigClose, &VCefViewWidget::sigHide})
                connect(view, request, q, &VxTaskPaneContainer::closePane);
        }
    }
    // A command that yields no widget leaves no pane open, even if another one was showing before.
    showPane(pane.content ? &pane : nullptr);
    // The slot is optional, and looking it up first avoids Qt's runtime warning about an unknown
    // method. It comes after showPane, so any content is already in place, and it is called even
    // with an empty map.
    if (pane.command->metaObject()->indexOfMethod("onOpenTpbyAction(QVariantMap)") >= 0)
        QMetaObject::invokeMethod(pane.command, "onOpenTpbyAction", Q_ARG(QVariantMap, openingAction));
}

void VxTaskPaneContainer::Private::showPane(Pane *pane)
{
    current = pane;
    // Also corrects the tab just clicked, since a checkable button toggles itself before its click
    // is handled.
    for (const Pane &other : panes)
        other.tab->setChecked(&other == pane);
    // 40 + 340 = 380 pixels with a pane open, 40 with the tabs alone.
    q->setFixedWidth(kTabBarWidth + (pane ? kPaneWidth : 0));
    if (pane) {
        title->setText(pane->command->text());
        pages->setCurrentWidget(pane->page);
        // Undoes an explicit hide of the content, which making its page current would not.
        pane->content->show();
        q->show();
    }
    frame->setVisible(pane);
    // Sent last, so a listener that asks for currentPane gets the new one.
    emit q->currentPaneChanged();
}

VxTaskPaneContainer::VxTaskPaneContainer(QWidget *mainWindow)
    : QDockWidget(tr("Task Panes"), mainWindow)
    , d(std::make_unique<Private>())
{
    setObjectName("TaskPaneContainer");
    setFeatures(DockWidgetClosable);
    // An empty widget replaces the dock's own title bar; the frame has a title and a close button.
    setTitleBarWidget(new QWidget(this));

    // Must be set before buildFrame and showPane, which both use it.
    d->q = this;
    d->buildFrame();
    d->tabBar = new QFrame;
    d->tabBar->setObjectName("TaskPaneTabs");
    d->tabBar->setFixedWidth(kTabBarWidth);
    d->tabs = new QVBoxLayout(d->tabBar);
    d->tabs->setContentsMargins(4, 8, 4, 8);
    // Stays the last entry and pushes the tabs to the top; addPane inserts in front of it.
    d->tabs->addStretch();

    auto *body = new QWidget(this);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(d->frame, 1);
    row->addWidget(d->tabBar);
    setWidget(body);
    d->showPane(nullptr);
}

VxTaskPaneContainer::~VxTaskPaneContainer() = default;

bool VxTaskPaneContainer::GetVisible() const
{
    // Leaves aside whether the main window itself is shown, unlike isVisible.
    return isVisibleTo(parentWidget());
}

bool VxTaskPaneContainer::isLock() const
{
    return true;
}

QWidget *VxTaskPaneContainer::subPanelContainer(const VCommand *) const
{
    // Panes cannot be pulled out here.
    return nullptr;
}

QWidget *VxTaskPaneContainer::getTaskPane() const
{
    return d->frame;
}

QWidget *VxTaskPaneContainer::taskTabbar() const
{
    return d->tabBar;
}

void VxTaskPaneContainer::addPane(VCommand *command, const QIcon &icon)
{
    // An empty holder for now; open puts the content into its layout.
    auto *page = new QWidget(d->pages);
    (new QVBoxLayout(page))->setContentsMargins({});
    d->pages->addWidget(page);

    auto *tab = new QToolButton(d->tabBar);
    tab->setObjectName(command->property("id").toString() + "Tab");
    tab->setIcon(icon);
    tab->setText(command->text().left(1));
    tab->setToolTip(command->text());
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::NoFocus);
    d->tabs->insertWidget(d->tabs->count() - 1, tab);

    Pane *pane = &d->panes.emplace_back(Pane{command, tab, page, nullptr});
    connect(command, &VCommand::triggered, this, [this, pane] { d->open(*pane); });
    // With the command as context the connection ends when the command is destroyed, so the lambda
    // can use it without a check.
    connect(tab, &QToolButton::clicked, command, [this, pane] {
        if (d->current == pane)
            closePane();
        else
            pane->command->trigger();
    });
}

// True means that a live command with this id was triggered, not that its pane has content. False
// means that no id matched.
bool VxTaskPaneContainer::openPane(const QString &id, const QVariantMap &action)
{
    for (const Pane &pane : d->panes) {
        if (!pane.command || pane.command->property("id").toString() != id)
            continue;
        d->action = action;
        pane.command->trigger();
        // Matters when the trigger did not get as far as open: the map would otherwise go to the
        // next pane opened by its tab.
        d->action.clear();
        return true;
    }
    return false;
}

void VxTaskPaneContainer::closePane()
{
    // Or the keyboard would go to whatever is next in the tab order.
    const VxMainWindow *mainWindow = qobject_cast<VxMainWindow *>(parentWidget());
    // Has to happen before showPane hides the frame. Focus that lies outside the frame is left
    // where it is.
    if (mainWindow && mainWindow->getActiveView() && d->frame->isAncestorOf(mainWindow->focusWidget()))
        mainWindow->getActiveView()->setFocus();
    d->showPane(nullptr);
}

QWidget *VxTaskPaneContainer::currentPane() const
{
    // Null with no pane open, and also when the open pane's content has been destroyed.
    return d->current ? d->current->content.data() : nullptr;
}
