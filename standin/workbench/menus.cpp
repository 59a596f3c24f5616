/*
 * Builds the menu bar of a document window, one MenuBuilder method per menu, and wires the entries
 * to the window, the add-on and the simulated host. Most state is not stored here: toggles read it
 * through a callback when their menu opens and again when they are triggered, and entries that
 * need the document ask the window for it at that moment. The add-on's commands and the window's
 * EditActions are looked up during the build, so they have to exist before buildMenus is called.
 */
#include "workbench/menus.h"

#include "foundation/host/nuo/clipboard.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "host/documents/document.h"
#include "host/look/look.h"
#include "host/nuo/clipboard/copysecurity.h"
#include "host/nuo/fonttable.h"
#include "host/vrt/hostconfig.h"
#include "host/vshell/gallery/fontcommand.h"
#include "workbench/accountcontrols.h"
#include "workbench/addon.h"
#include "workbench/addoncommands.h"
#include "workbench/documentwindow.h"
#include "workbench/editactions.h"
#include "workbench/faultmenu.h"
#include "workbench/fontdialog/fontactions.h"
#include "workbench/preferences.h"
#include "workbench/removefontdialog.h"
#include "workbench/samples.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMenuBar>
#include <QShortcut>

namespace workbench {
namespace {

constexpr int kRecentFileCount = 10;
constexpr char kAnnouncedFont[] = "Vollkorn";
constexpr qint64 kAnnouncedFontId = 283969423;

// A class only so that its texts share one translation context.
class MenuBuilder
{
    Q_DECLARE_TR_FUNCTIONS(Menus)
public:
    static void addFileMenu(DocumentWindow *window);
    static void addEditMenu(DocumentWindow *window);
    static void addFormatMenu(DocumentWindow *window);
    static void addViewMenu(DocumentWindow *window);
    static void addFontsMenu(DocumentWindow *window);
    static void addAccountMenu(DocumentWindow *window);
    static void addSimulateMenu(DocumentWindow *window);

private:
    static void chooseFile(DocumentWindow *window);
    static void addLanguageMenu(QMenu *view, DocumentWindow *window);
    static void addModeToggles(QMenu *view, DocumentWindow *window);
    static void confirm(QAction *action, DocumentWindow *window);
    static void addHostCalls(QMenu *simulate, DocumentWindow *window);
};

void addFiles(QMenu *menu, const QStringList &paths, DocumentWindow *window)
{
    // The entry shows only the file name, while the copied path is what gets opened, so files of
    // the same name in different folders look alike but still open correctly.
    for (const QString &path : paths)
        menu->addAction(QFileInfo(path).fileName(), window, [=] { window->openFile(path); });
}

QStringList recentFiles()
{
    VFileHistory *history = VxApplication::instance()->fileHistory();
    // The history is prepared before its entries are read.
    history->prepare(VFileHistory::RecentDocuments);
    QStringList paths;
    // The limit counts the entries of all applications, and the filter comes after it. If 4 of the
    // 10 entries belong to another application, the menu lists 6.
    for (const VFileHistoryEntry &entry : history->entries(VFileHistory::RecentDocuments, kRecentFileCount)) {
        if (entry.appName == vrt::appName())
            paths << entry.path;
    }
    return paths;
}

// A check mark for a state that others may change too, so it is read whenever it is needed.
QAction *addToggle(QMenu *menu, const QString &text, const std::function<bool()> &isOn,
                   const std::function<void(bool)> &set)
{
    // The new value comes from isOn and not from the check mark, which may be stale: a shortcut
    // can trigger the action without the menu having been opened.
    QAction *action = menu->addAction(text, menu, [=] { set(!isOn()); });
    action->setCheckable(true);
    QObject::connect(menu, &QMenu::aboutToShow, action, [=] { action->setChecked(isOn()); });
    return action;
}

void addCommands(QMenu *menu, const QList<VCommand *> &commands)
{
    for (VCommand *command : commands) {
        // The label is read once, here. Afterwards only the enabled and visible states follow the
        // command, each time it reports a change.
        QAction *action = menu->addAction(command->text(), command, &VCommand::trigger);
        QObject::connect(command, &VCommand::changed, action, [=] {
            action->setEnabled(command->isEnabled());
            action->setVisible(command->isVisible());
        });
    }
    // Keeps the next group apart. By default a QMenu hides a separator that ends up last or next
    // to another, so an empty list leaves no stray line.
    menu->addSeparator();
}

void openFontBox(DocumentWindow *window)
{
    for (VxGalleryFontComboBox *box : window->headerBar()->findChildren<VxGalleryFontComboBox *>()) {
        // The header bar may hold several font boxes, some of them hidden or disabled. The first
        // usable one opens, and if there is none nothing happens.
        if (box->isVisible() && box->isEnabled())
            return box->showPopup();
    }
}

// Tab cannot do this: the document takes it as text.
void switchFocus(DocumentWindow *window)
{
    QWidget *pane = window->taskpaneContainer()->currentPane();
    // The pane gets the focus only if it is there, visible and does not already contain the
    // focused widget. In the other cases, which include the way back from a field inside the pane,
    // the document gets it.
    if (pane && pane->isVisible() && !pane->isAncestorOf(window->focusWidget()))
        pane->setFocus(Qt::TabFocusReason);
    else
        window->focusDocument();
}

void MenuBuilder::addFileMenu(DocumentWindow *window)
{
    QMenu *menu = window->menuBar()->addMenu(tr("&File"));
    menu->addAction(tr("&New"), window, &DocumentWindow::newDocument, QKeySequence::New);
    // The other window is created without a parent, so closing this one does not destroy it. It
    // receives its document before it is shown.
    const auto newWindow = [] {
        auto *other = new DocumentWindow;
        other->newDocument();
        other->show();
    };
    menu->addAction(tr("New &Window"), window, newWindow, QKeySequence("Ctrl+Shift+N"));
    menu->addAction(
        tr("&Open…"), window, [window] { chooseFile(window); }, QKeySequence::Open);
    // The samples are listed once, when the menu is built, unlike the recent files below.
    addFiles(menu->addMenu(tr("Open Sa&mple")), samples::ofThisApplication(), window);
    QMenu *recent = menu->addMenu(tr("Open &Recent"));
    // Listens to the File menu and not to the submenu: an empty list disables the submenu, which
    // then could not open to refresh itself. The clearing keeps entries of the last opening from
    // piling up.
    QObject::connect(menu, &QMenu::aboutToShow, recent, [=] {
        recent->clear();
        addFiles(recent, recentFiles(), window);
        recent->setEnabled(!recent->isEmpty());
    });
    menu->addSeparator();
    // The lambda asks for the document when the entry is triggered; a pointer taken now would go
    // stale as soon as another document becomes current.
    menu->addAction(
        tr("&Save"), window, [window] { window->save(window->document()); }, QKeySequence::Save);
    menu->addAction(tr("Save &As…"), window, [window] { window->saveAs(window->document()); });
    menu->addSeparator();
    const auto close = [window] { window->closeView(window->getActiveView()); };
    menu->addAction(tr("&Close"), window, close, QKeySequence("Ctrl+W"));
    // Asks the windows to close one after another and stops if one refuses, so a window can still
    // keep the program running.
    menu->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows, QKeySequence("Ctrl+Q"));
}

void MenuBuilder::chooseFile(DocumentWindow *window)
{
    auto *dialog = new QFileDialog(window, tr("Open"), {}, tr("Documents (*.html *.htm)"));
    // open() returns at once, so the dialog has to live on the heap and delete itself when it
    // closes. A cancelled dialog emits no fileSelected, and nothing is opened.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, window, &DocumentWindow::openFile);
    dialog->open();
}

void MenuBuilder::addEditMenu(DocumentWindow *window)
{
    const EditActions *edit = EditActions::of(window);
    QMenu *menu = window->menuBar()->addMenu(tr("&Edit"));
    // These are the window's shared actions and not copies, so their enabled state and shortcuts
    // are the same wherever else they appear.
    menu->addActions({edit->undo, edit->redo});
    menu->addSeparator();
    menu->addActions({edit->cut, edit->copy, edit->paste, edit->selectAll});
}

void MenuBuilder::addFormatMenu(DocumentWindow *window)
{
    const EditActions *edit = EditActions::of(window);
    QMenu *menu = window->menuBar()->addMenu(tr("F&ormat"));
    menu->addActions({edit->bold, edit->italic, edit->underline});
    menu->addSeparator();
    menu->addAction(
        tr("Font Bo&x"), window, [window] { openFontBox(window); }, QKeySequence("Ctrl+Shift+F"));
    addFontActions(menu, window);
}

void MenuBuilder::addViewMenu(DocumentWindow *window)
{
    QMenu *menu = window->menuBar()->addMenu(tr("&View"));
    // Each of these two setters changes the running program and then records the choice in the
    // preferences; leaving out either call would make the two disagree.
    addToggle(menu, tr("&Dark Skin"), look::isDark, [](bool dark) {
        look::setDark(dark);
        preferences::setDark(dark);
    });
    addToggle(menu, tr("&Right to Left"), QApplication::isRightToLeft, [](bool rightToLeft) {
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        preferences::setRightToLeft(rightToLeft);
    });
    addLanguageMenu(menu, window);
    menu->addSeparator();
    menu->addAction(window->taskpaneContainer()->toggleViewAction());
    menu->addAction(
        tr("Switch Between Document and &Pane"), window, [window] { switchFocus(window); }, Qt::Key_F6);
    addModeToggles(menu, window);
}

void MenuBuilder::addLanguageMenu(QMenu *view, DocumentWindow *window)
{
    QMenu *menu = view->addMenu(tr("&Language"));
    // An action group is exclusive by default, so choosing one language unchecks the other.
    auto *group = new QActionGroup(menu);
    const auto add = [=](const QString &name, const QString &language) {
        QAction *action = group->addAction(menu->addAction(name, window, [=] {
            // Only the preference is written; the running program keeps its language, which is why
            // the status line mentions the next start.
            preferences::setLanguage(language);
            window->showStatus(tr("The language changes at the next start."));
        }));
        action->setCheckable(true);
        // The initial mark shows the language in use. If that is neither of the two listed, no
        // entry is checked.
        action->setChecked(language == vrt::i18n::language());
    };
    add("English", "en_US");
    add("简体中文", "zh_CN");
}

void MenuBuilder::addModeToggles(QMenu *view, DocumentWindow *window)
{
    // The type is read once, so which toggles a window has is settled when its menus are built.
    const VShellAppsMgr::AppType application = window->getApplication()->getAppType();
    if (application == VShellAppsMgr::Writer) {
        // Without a document the toggle reads as off, and setting it changes nothing, though the
        // signal below is still sent.
        const auto isOfficial = [window] { return window->document() && window->document()->isOfficial(); };
        addToggle(view, tr("&Official Document"), isOfficial, [window](bool official) {
            if (window->document())
                window->document()->setOfficial(official);
            emit window->documentStateChanged();
        });
    }
    if (application == VShellAppsMgr::Presentation) {
        const auto isPlaying = [window] { return window->isSlideShow(); };
        const auto play = [window](bool playing) { window->setSlideShow(playing); };
        // F5 both starts and ends the show, because the toggle inverts whatever isPlaying reports
        // at that moment.
        addToggle(view, tr("&Slide Show"), isPlaying, play)->setShortcut(Qt::Key_F5);

        // An enabled shortcut takes Escape away from the rest of the window, so each state change
        // of the document enables it only if a show is playing.
        auto *stop = new QShortcut(Qt::Key_Escape, window, window, [=] { play(false); });
        QObject::connect(window, &DocumentWindow::documentStateChanged, stop,
                         [=] { stop->setEnabled(isPlaying()); });
    }
}

void MenuBuilder::addFontsMenu(DocumentWindow *window)
{
    QMenu *menu = window->menuBar()->addMenu(tr("Fo&nts"));
    // The two groups come from different places of the add-on, and each ends with its own
    // separator.
    addCommands(menu, addonCommands(window, Place::FontsMenu));
    addCommands(menu, addonCommands(window, Place::TaskPane));
    menu->addAction(tr("&Remove a Downloaded Font…"), window,
                    [window] { (new RemoveFontDialog(window))->open(); });
}

void MenuBuilder::addAccountMenu(DocumentWindow *window)
{
    addAccountActions(window->menuBar()->addMenu(tr("&Account")), window);
}

// For an entry that would seem dead, because nothing on the screen need change.
void MenuBuilder::confirm(QAction *action, DocumentWindow *window)
{
    // The action's own slot was connected earlier and so runs first; the message appears after the
    // call. The text is shown as it stands, so an ampersand for a mnemonic would show up in it.
    QObject::connect(action, &QAction::triggered, window,
                     [=] { window->showStatus(tr("Told to the add-on: %1").arg(action->text())); });
}

// What a full suite calls from features that the workbench does not have.
void MenuBuilder::addHostCalls(QMenu *simulate, DocumentWindow *window)
{
    QMenu *menu = simulate->addMenu(tr("Calls of the Suite"));
    QAction *announce = menu->addAction(tr("Announce the Font %1").arg(kAnnouncedFont), window,
                                        [] { addon::announceFont(kAnnouncedFont, kAnnouncedFontId); });
    // That would replace the fuller record of a downloaded font.
    QObject::connect(menu, &QMenu::aboutToShow, announce, [announce] {
        // Checked anew at each opening, as the font may be downloaded or removed in the meantime.
        announce->setEnabled(!standin::FontTable::instance()->privateFamilies().contains(kAnnouncedFont));
    });
    confirm(announce, window);
    confirm(menu->addAction(tr("Refresh the Classic Drop-Downs"), window, addon::refreshFontLists), window);
    menu->addAction(tr("Check Access to Online Fonts"), window, [window] {
        // Reports the answer for this one font, asked at the time of the click, and changes
        // nothing.
        window->showStatus(addon::isFontAccessible(kAnnouncedFont) ? tr("Online fonts may be used.")
                                                                   : tr("Online fonts need a sign-in."));
    });
}

void MenuBuilder::addSimulateMenu(DocumentWindow *window)
{
    // Filled here and put into the menu bar only at the end. QMenuBar does not take ownership of a
    // ready-made menu.
    auto *menu = new FaultMenu(window);
    menu->addSeparator();
    confirm(
        menu->addAction(tr("Online Fonts Withdrawn"), window->fontCommand(), &FontCommand::dropOnlineFonts),
        window);
    confirm(menu->addAction(tr("Low Memory"), VxApplication::instance(), &VxApplication::signalReduceMemory),
            window);
    addHostCalls(menu, window);
    addFontDialogVariants(menu, window);
    if (window->getApplication()->getAppType() == VShellAppsMgr::Presentation) {
        const auto addGrant = [menu](const QString &text, const QString &key) {
            using namespace standin::remoteconfig;
            // A grant that has not been set counts as given, because the default is true; the
            // toggle shows it checked until it is switched off.
            addToggle(
                menu, text, [key] { return value(kAssistant, key, true).toBool(); },
                [key](bool granted) { setValue(kAssistant, key, granted); });
        };
        menu->addSeparator();
        addGrant(tr("AI: User Is Certified"), "Certified");
        addGrant(tr("AI: Protocol Accepted"), "ProtocolAccepted");
    }
    menu->addSeparator();
    const auto isProtected = [window] { return IsNeedBeEncrypted(window->document()); };
    addToggle(menu, tr("Protected Document"), isProtected, [window](bool on) {
        // With no document open the click has no effect, and the mark is read again at the next
        // opening.
        if (window->document())
            standin::copysecurity::setProtected(window->document(), on);
    });
    const auto isForbidden = [] { return IsNeedDisablePaste(true, nullptr); };
    addToggle(menu, tr("Forbid Pasting Protected Text"), isForbidden,
              standin::copysecurity::setPasteForbidden);
    window->menuBar()->addMenu(menu);
}

} // namespace

// The order of these calls is the order of the menus in the bar. Call it once per window, since
// nothing is cleared and a second call would add every menu again.
void buildMenus(DocumentWindow *window)
{
    MenuBuilder::addFileMenu(window);
    MenuBuilder::addEditMenu(window);
    MenuBuilder::addFormatMenu(window);
    MenuBuilder::addViewMenu(window);
    MenuBuilder::addFontsMenu(window);
    MenuBuilder::addAccountMenu(window);
    MenuBuilder::addSimulateMenu(window);
}

} // namespace workbench
