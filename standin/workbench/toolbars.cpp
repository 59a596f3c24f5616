/*
 * Assembles the window's ribbon tabs and its mini tool bar from the same font controls.
 * buildRibbon() and createMiniToolBar() each use a temporary RibbonBuilder, so the connected
 * lambdas capture the window and the widgets by value and must not capture the builder. A tab is a
 * command registered with the window under an id, and the application type decides which tabs
 * there are. Afterwards the size box, the official tab and the drop-down buttons follow the window
 * or their commands through signals.
 */
#include "workbench/toolbars.h"

#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vminitoolbarpopupwidget.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "host/documents/document.h"
#include "host/vshell/gallery/fontcommand.h"
#include "workbench/accountcontrols.h"
#include "workbench/addoncommands.h"
#include "workbench/chrome.h"
#include "workbench/commanddropdown.h"
#include "workbench/documentwindow.h"
#include "workbench/editactions.h"
#include "workbench/fontbinding.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace workbench {
namespace {

constexpr QSize kFontBoxSize(220, 28);
constexpr int kSizeBoxWidth = 64;
constexpr int kLargestPointSize = 400;

class RibbonBuilder
{
    // Gives tr() to a class that is no QObject. Translations are looked up under the context
    // "Ribbon", so another name here would lose them.
    Q_DECLARE_TR_FUNCTIONS(Ribbon)
public:
    explicit RibbonBuilder(DocumentWindow *window) : m_window(window) {}

    void buildRibbon();
    void addFontControls(VRbElement *row, FontCommand::BoxForm form, const QString &boxName);

private:
    VRbCategory *addTab(const QString &id, const QString &text);
    void addReplaceTab();
    void addOfficialTab();
    void addActions(VRbElement *row, const QList<QAction *> &actions);
    void addDropDowns(VRbElement *row, Place place);
    QComboBox *createSizeBox(QWidget *parent);

    DocumentWindow *m_window;
};

// The command makes the box, so several boxes can share one command, as those built through
// addFontControls() share the window's.
void addFontBox(VRbElement *row, FontCommand *command, FontCommand::BoxForm form, const QString &name)
{
    VxGalleryFontComboBox *box = command->createBox(form, row);
    box->setObjectName(name);
    box->setFixedSize(kFontBoxSize);
    row->addWidget(box);
}

void RibbonBuilder::buildRibbon()
{
    const EditActions *edit = EditActions::of(m_window);
    VRbCategory *home = addTab("CT_Home", tr("Home"));
    addActions(home, {edit->undo, edit->redo});
    home->addWidget(chrome::createSeparator(home));
    addFontControls(home, FontCommand::BoxForm::ToolBar, "FontBox");
    addDropDowns(home, Place::HomeTab);

    // Writer ends up with three tabs (Home, Text Tools, Official Document), PDF with Home and
    // Replace Font, and the others with Home and Text Tools.
    const VShellAppsMgr::AppType application = m_window->getApplication()->getAppType();
    if (application == VShellAppsMgr::Pdf) {
        addReplaceTab();
    } else {
        VRbCategory *textTools = addTab("CT_TextTool", tr("Text Tools"));
        addFontControls(textTools, FontCommand::BoxForm::ToolBar, "TextToolsFontBox");
        addDropDowns(textTools, Place::TextToolsTab);
    }
    if (application == VShellAppsMgr::Writer)
        addOfficialTab();
    m_window->headerBar()->addCornerWidget(createAccountButton(m_window));
}

// Registering the command under the id makes the tab reachable through the window's commands()
// like any other command.
VRbCategory *RibbonBuilder::addTab(const QString &id, const QString &text)
{
    auto *command = new VCommand(m_window, nullptr);
    command->setText(text);
    m_window->commands()->addCommand(id, command);
    return m_window->headerBar()->addCategory(command);
}

void RibbonBuilder::addReplaceTab()
{
    VRbCategory *tab = addTab("CT_ReplaceFont", tr("Replace Font"));
    const auto addBox = [&](const QString &caption, FontCommand::BoxForm form, const QString &name) {
        tab->addWidget(new QLabel(caption, tab));
        // Each of the two boxes gets a FontCommand of its own instead of the window's shared one.
        FontCommand *command = createFontCommand(m_window);
        addFontBox(tab, command, form, name);
        // Children die in the order of their adoption, and the command must outlive its box.
        command->setParent(tab);
    };
    addBox(tr("Replace with"), FontCommand::BoxForm::PdfReplace, "ReplaceFontBox");
    tab->addWidget(chrome::createSeparator(tab));
    addBox(tr("More fonts"), FontCommand::BoxForm::PdfReplaceMore, "ReplaceMoreFontBox");
}

void RibbonBuilder::addOfficialTab()
{
    VRbCategory *tab = addTab("CT_OfficialTools", tr("Official Document"));
    addFontControls(tab, FontCommand::BoxForm::ToolBar, "OfficialFontBox");
    // With the tab as context, the connection ends when the tab is destroyed. The visibility is
    // first set by the first signal, and the tab hides when there is no document.
    QObject::connect(m_window, &DocumentWindow::documentStateChanged, tab, [window = m_window, tab] {
        tab->command()->setVisible(window->document() && window->document()->isOfficial());
    });
}

// Serves three tabs and the mini tool bar, so a control added here turns up in all of them.
void RibbonBuilder::addFontControls(VRbElement *row, FontCommand::BoxForm form, const QString &boxName)
{
    const EditActions *edit = EditActions::of(m_window);
    addFontBox(row, m_window->fontCommand(), form, boxName);
    row->addWidget(createSizeBox(row));
    row->addWidget(chrome::createSeparator(row));
    addActions(row, {edit->bold, edit->italic, edit->underline});
}

void RibbonBuilder::addActions(VRbElement *row, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        QToolButton *button = chrome::createButton(row);
        // The default action supplies the text, icon, enabled state and click handling, so nothing
        // else has to be connected here.
        button->setDefaultAction(action);
        button->setObjectName(action->objectName() + "Button");
        row->addWidget(button);
    }
}

void RibbonBuilder::addDropDowns(VRbElement *row, Place place)
{
    const QList<VCommand *> commands = addonCommands(m_window, place);
    // An empty list must not leave a separator with nothing behind it.
    if (!commands.isEmpty())
        row->addWidget(chrome::createSeparator(row));
    for (VCommand *command : commands) {
        QToolButton *button = chrome::createButton(row);
        button->setObjectName(command->property("id").toString() + "Button");
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(chrome::icon(command->property("icon").toString()));
        button->setText(command->text());
        // Only the enabled state follows later changes; icon and text are read once, above.
        QObject::connect(command, &VCommand::changed, button,
                         [=] { button->setEnabled(command->isEnabled()); });
        // The command is the context, so a click does nothing once the command has been destroyed.
        QObject::connect(button, &QToolButton::clicked, command, [=] { dropDown(command, button); });
        row->addWidget(button);
    }
}

QComboBox *RibbonBuilder::createSizeBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName("FontSizeBox");
    box->setToolTip(tr("Font size"));
    box->setEditable(true);
    // The built-in completer would fill in a listed size while another is being typed, such as 10
    // after a 1.
    box->setCompleter(nullptr);
    // Typed sizes must stay out of the list, because the handler of returnPressed takes a listed
    // size as already applied. Enter on 12 is left to `activated`, while 13, which is not listed,
    // is applied there.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFixedSize(kSizeBoxWidth, kFontBoxSize.height());
    for (int size : QFontDatabase::standardSizes())
        box->addItem(QString::number(size));

    // Shows the size at the document's current format. The box is left blank without a document,
    // and also for a font sized in pixels, whose point size is -1.
    const auto follow = [window = m_window, box] {
        const qreal size = window->document() ? window->document()->currentFormat().font().pointSizeF() : 0;
        box->setEditText(size > 0 ? QString::number(size) : QString());
    };
    // Text that is no number converts to 0 and fails the range test, as 500 does, while 12.5
    // passes. The closing follow() then replaces a refused entry with the document's own size. The
    // format carries nothing but the size.
    const auto apply = [window = m_window, box, follow] {
        QTextCharFormat format;
        format.setFontPointSize(box->currentText().toDouble());
        const bool isSensible = format.fontPointSize() >= 1 && format.fontPointSize() <= kLargestPointSize;
        if (window->document() && isSensible)
            window->document()->mergeFormat(format);
        window->focusDocument();
        follow();
    };
    QObject::connect(m_window, &DocumentWindow::documentStateChanged, box, follow);
    QObject::connect(box, qOverload<int>(&QComboBox::activated), box, apply);
    QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, box, [box, apply] {
        // A listed size has been applied through `activated` already.
        if (box->findText(box->currentText()) < 0)
            apply();
    });
    // Fills the box now, as the signal reports only later changes.
    follow();
    return box;
}

} // namespace

void buildRibbon(DocumentWindow *window)
{
    RibbonBuilder(window).buildRibbon();
}

VMiniToolBarPopupWidget *createMiniToolBar(DocumentWindow *window)
{
    auto *popup = new VMiniToolBarPopupWidget(window);
    auto *group = new VRbLogicGroup(new VCommand(window, popup), popup);
    group->layout()->setContentsMargins(6, 6, 6, 6);
    RibbonBuilder(window).addFontControls(group, FontCommand::BoxForm::Compact, "MiniFontBox");
    // Has to come after addFontControls(), which creates the box that is looked up here.
    group->findChild<VxGalleryFontComboBox *>()->setProperty("IsMiniToolBarChild", true);
    popup->setContentWidget(group);
    // The font command is shared with the ribbon, so a font applied there arrives here too. The
    // popup hides only if its property asks for it at that moment.
    QObject::connect(window->fontCommand(), &FontCommand::applyRequested, popup, [popup] {
        if (popup->property("isMiniToolBarNeedHided").toBool())
            popup->hide();
    });
    return popup;
}

} // namespace workbench
