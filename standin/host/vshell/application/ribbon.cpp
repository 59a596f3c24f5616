#include "foundation/host/vshell/ribbon.h"

#include "foundation/host/vshell/vcommand.h"

#include <QBoxLayout>
#include <QPointer>
#include <QStackedWidget>

struct VRbElement::Private
{
    QPointer<VCommand> command;
    QHBoxLayout *row;
};

VRbElement::VRbElement(VCommand *command, QWidget *parent)
    : QWidget(parent)
    , d(new Private{command, new QHBoxLayout(this)})
{
    d->row->setContentsMargins({});
    d->row->setSpacing(4);
    d->row->addStretch();
}

VRbElement::~VRbElement() = default;

VCommand *VRbElement::command() const
{
    return d->command;
}

void VRbElement::addWidget(QWidget *widget)
{
    d->row->insertWidget(d->row->count() - 1, widget);
}

VRbCategory::VRbCategory(VCommand *command, QWidget *parent) : VRbElement(command, parent)
{
    layout()->setContentsMargins(12, 8, 12, 8);
}

VRbLogicGroup::VRbLogicGroup(VCommand *command, QWidget *parent) : VRbElement(command, parent) {}

VRbSubTabBar::VRbSubTabBar(QWidget *parent) : QTabBar(parent)
{
    new VListCommand(parent, this);
    setObjectName("RibbonTabs");
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::NoFocus);
}

int VRbSubTabBar::currentIdx() const
{
    return currentIndex();
}

VListCommand *VRbSubTabBar::listCommand() const
{
    return findChild<VListCommand *>();
}

struct VRbTabWidget::Private
{
    VRbSubTabBar *tabs;
    QStackedWidget *pages;
    QHBoxLayout *tabRow;
};

VRbTabWidget::VRbTabWidget(QWidget *parent)
    : QWidget(parent)
    , d(new Private{new VRbSubTabBar(this), new QStackedWidget(this), new QHBoxLayout})
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    d->pages->setAutoFillBackground(true);
    d->pages->setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->tabRow->setContentsMargins(8, 0, 8, 0);
    d->tabRow->addWidget(d->tabs);
    d->tabRow->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(d->tabRow);
    column->addWidget(d->pages);
    connect(d->tabs, &QTabBar::currentChanged, d->pages, &QStackedWidget::setCurrentIndex);
}

VRbTabWidget::~VRbTabWidget() = default;

VRbSubTabBar *VRbTabWidget::subTabBar() const
{
    return d->tabs;
}

VRbCategory *VRbTabWidget::addCategory(VCommand *command)
{
    auto *category = new VRbCategory(command, d->pages);
    d->pages->addWidget(category);
    d->tabs->listCommand()->append(command);

    const int index = d->tabs->addTab(command->text());
    const auto follow = [tabs = d->tabs, command, index] {
        tabs->setTabVisible(index, command->isVisible());
        tabs->setTabText(index, command->text());
    };
    follow();
    connect(command, &VCommand::changed, d->tabs, follow);
    return category;
}

void VRbTabWidget::addCornerWidget(QWidget *widget)
{
    d->tabRow->addWidget(widget);
}
