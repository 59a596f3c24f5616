#pragma once

#include <QTabBar>
#include <QWidget>

#include <memory>

class VCommand;
class VListCommand;

// A row of controls in the ribbon or the mini tool bar, bound to the command whose "id" names it.
class VRbElement : public QWidget
{
    Q_OBJECT
public:
    VRbElement(VCommand *command, QWidget *parent);
    ~VRbElement() override;

    // May be null.
    VCommand *command() const;
    void addWidget(QWidget *widget);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The page of one ribbon tab.
class VRbCategory : public VRbElement
{
    Q_OBJECT
public:
    VRbCategory(VCommand *command, QWidget *parent);
};

// Controls that belong together.
class VRbLogicGroup : public VRbElement
{
    Q_OBJECT
public:
    VRbLogicGroup(VCommand *command, QWidget *parent);
};

// The ribbon's tabs. Tab i stands for command i of listCommand.
class VRbSubTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit VRbSubTabBar(QWidget *parent);

    // -1 without tabs.
    int currentIdx() const;
    VListCommand *listCommand() const;
};

// The ribbon: tabs above the page of the current one.
class VRbTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VRbTabWidget(QWidget *parent);
    ~VRbTabWidget() override;

    VRbSubTabBar *subTabBar() const;
    // Adds a tab that follows the command's text and visibility.
    VRbCategory *addCategory(VCommand *command);
    // Puts a widget at the far end of the row of tabs.
    void addCornerWidget(QWidget *widget);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
