/*
 * Drives the running workbench by mouse, keys and menus, then checks what its window, document and
 * font box show. The tests set options first, because start() and startOnLine() are where the
 * application starts. Changes that arrive through the event loop are awaited with EVENTUALLY,
 * while the plain Qt checks cover what must hold at once. The two slots named phase are run by
 * other tests through runPhase and build on the state those tests leave behind: an installed font
 * in one case, a chosen look in the other.
 */
#include "foundation/host/nuolite/vcefviewwidget.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vcommandfactory.h"
#include "foundation/host/vshell/vxview.h"
#include "host/look/look.h"
#include "host/nuo/fonttable.h"
#include "host/session/session.h"
#include "support/journey/desktop.h"
#include "support/journey/journey.h"
#include "support/testfonts.h"
#include "workbench/addon.h"

#include <QDialog>
#include <QLibrary>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextLayout>

namespace {

constexpr char kCloudFont[] = "Kaushan Script";
constexpr char kLocalFont[] = "DejaVu Sans Mono";

// Looks up the factory function by name in the vplumebase library, whose folder and file name come
// from vrt. A missing function and a failed call both end in ui::giveUp, so callers use the result
// without testing it.
ComPtr<IVPlumeFontService> hostFontService()
{
    const QString library =
        vrt::pluginconfig::getPluginPath("vplumebase") + '/' + vrt::getLibFileName("vplumebase");
    const auto create =
        reinterpret_cast<CreatePlumeFontServiceFn>(QLibrary::resolve(library, "CreatePlumeFontService"));
    ComPtr<IVPlumeFontService> fonts;
    // The null test has to come first: QLibrary::resolve gives null when the library or the symbol
    // is not found, and calling through that would crash.
    if (!create || FAILED(create("journey", fonts.put())))
        ui::giveUp("The host has no font service");
    return fonts;
}

// Stands in for a command of the add-on whose widget is a web page.
class PageCommand : public VTriggerCommand
{
public:
    using VTriggerCommand::VTriggerCommand;

    QWidget *createExtendedWidget(QWidget *parent) override
    {
        const QString page = TestProfile::current().path("page.html");
        // The page is written before init() receives its URL, so it exists when the view loads it.
        // The button replaces its own text with Pressed, which lets
        // offersTheCommandsThatTheFactoryKnows see that a click reached the page's script.
        writeFile(page, "<button onclick=\"this.textContent = 'Pressed'\">Press</button>");
        auto *view = new VCefViewWidget(parent);
        view->setMinimumSize(300, 200);
        view->init({QUrl::fromLocalFile(page).toString(), "page"});
        return view;
    }
};

} // namespace

class WorkbenchJourney : public Journey
{
    Q_OBJECT

    // Starts the writer on a line of text, all of it selected.
    void startOnLine(const QString &family = QStringLiteral("Liberation Serif"))
    {
        const QString html = QString("<p style=\"font-family: '%1'; font-size: 30pt\">Quick brown fox</p>");
        // The file name matters beyond this method: one test reopens line.html from the recent
        // files and another reads the saved text back from it.
        writeFile(profile().path("line.html"), html.arg(family).toUtf8());
        start("orb", profile().path("line.html"));
        // With the whole line selected, typed text replaces it and a chosen font applies to all of
        // it.
        user::press("Ctrl+A");
    }

private slots:
    void fontBoxPreviewsAndChangesTheSelection_data()
    {
        QTest::addColumn<bool>("withAddon");
        QTest::newRow("with the add-on") << true;
        QTest::newRow("without it") << false;
    }

    void fontBoxPreviewsAndChangesTheSelection()
    {
        QFETCH(bool, withAddon);
        // Has to be set before startOnLine(), which starts the application with these options.
        options.loadAddon = withAddon;
        startOnLine();
        QCOMPARE(fontBox()->currentText(), "Liberation Serif");

        QWidget *popup = openFontBox();
        user::hover(ui::findRow(kLocalFont, popup));
        // Hovering changes the glyphs that are drawn but not the family stored in the document, so
        // the two are checked against different fonts here.
        EVENTUALLY_EQUAL(glyphFamilies(), QStringList(kLocalFont));
        QCOMPARE(document()->currentFontFamily(), "Liberation Serif");
        ui::screenshot("workbench-font-box");

        user::click(ui::findRow(kLocalFont, popup));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), kLocalFont);
        // The window must be active again before the next key press, or Ctrl+Z could go to the
        // closing list instead of the document.
        EVENTUALLY(!popup->isVisible() && QApplication::activeWindow() == window());
        QCOMPARE(fontBox()->currentText(), kLocalFont);

        // One undo has to bring back Liberation Serif. It would not be enough if hovering had put
        // a step of its own on the undo stack.
        user::press("Ctrl+Z");
        EVENTUALLY_EQUAL(fontBox()->currentText(), "Liberation Serif");
    }

    void editsAndFormatsText()
    {
        startOnLine();
        // The typed text replaces the selected line, so nothing of "Quick brown fox" may be left
        // in the comparison below.
        user::type("Hello, 世界");
        QCOMPARE(document()->plainText().trimmed(), "Hello, 世界");

        user::press("Ctrl+A");
        user::click(ui::find("BoldButton"));
        QVERIFY(document()->currentFormat().font().bold());
        user::click(ui::find("QLineEdit", ui::find("FontSizeBox")));
        // The click has put the keyboard into the size box, so this selects the old size there
        // rather than the document's text. The typed 21 then replaces it, and the newline enters
        // it.
        user::press("Ctrl+A");
        user::type("21\n");
        QCOMPARE(document()->currentFormat().fontPointSize(), 21.0);

        user::rightClick(window()->getActiveView());
        // This box is a different one from the box that openFontBox() uses by default, so it is
        // looked up and passed on explicitly.
        auto *box = ui::find<VxGalleryFontComboBox>("MiniFontBox");
        QWidget *popup = openFontBox(box);
        ui::screenshot("workbench-mini-tool-bar");
        user::click(ui::findRow(kLocalFont, popup));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), kLocalFont);
    }

    void everyApplicationStartsAndQuits_data()
    {
        QTest::addColumn<QString>("appName");
        // The name serves as the row's name, as the argument of start() and as part of the
        // screenshot's name.
        for (const char *name : {"orb", "sld", "tbl", "pdf"})
            QTest::newRow(name) << name;
    }

    void everyApplicationStartsAndQuits()
    {
        QFETCH(QString, appName);
        start(appName);
        // A QPointer turns null when its object is destroyed. That is how the last check sees that
        // the bridge is gone after quit().
        const QPointer<QObject> bridge = workbench::addon::bridge();
        QVERIFY(bridge);
        QVERIFY(!document()->plainText().isEmpty());
        ui::screenshot("workbench-" + appName);

        // The spy must exist before Quit is chosen, since it records only the signals sent after
        // its creation. One open document has to give exactly one removal.
        QSignalSpy removed(VxApplication::instance(), &VxApplication::documentRemoved);
        user::chooseMenu({"File", "Quit"});
        EVENTUALLY(!window());
        quit();
        QCOMPARE(removed.size(), 1);
        QVERIFY(!bridge);
    }

    void drawsAFontInstalledThroughTheHostServices()
    {
        startOnLine(kCloudFont);
        QVERIFY(ui::showsText(kCloudFont, ui::find("MissingFontsBar")));
        // Until the font is installed, the text is drawn with a substitute, although the document
        // still names the missing family.
        QCOMPARE(glyphFamilies(), QStringList("Liberation Sans"));
        signIn();

        // Going through QVariant gives a string whether the JSON holds the id as a number or as
        // text. QJsonValue::toString() would give an empty string for a number.
        const QString id = service().font(kCloudFont)["id"].toVariant().toString();
        const ComPtr<IVPlumeFontService> fonts = hostFontService();
        ComPtr<IVPlumeFontDownload> download;
        QCOMPARE(fonts->createFontDownload(id, download.put()), S_OK);
        std::optional<IVPlumeFontDownload::Result> result;
        // The callback is set before start(), so that a download which finishes quickly is not
        // missed. It writes into the local result, which stays empty until then and so doubles as
        // the sign that waitUntil looks for.
        download->setFinishedCallback([&result](const IVPlumeFontDownload::Result &done) { result = done; });
        download->start();
        ui::waitUntil([&] { return result.has_value(); }, "the download");
        QCOMPARE(fonts->installFont(id, result->path), S_OK);

        // The document is closed and opened anew, so the glyphs checked next belong to a fresh
        // load of the same file.
        user::chooseMenu({"File", "Close"});
        EVENTUALLY(!document());
        user::chooseMenu({"File", "Open Recent", "line.html"});
        EVENTUALLY_EQUAL(glyphFamilies(), QStringList(kCloudFont));
        QVERIFY(!ui::isShown("MissingFontsBar"));
        ui::screenshot("workbench-installed-font");

        // The phase removes the font, and this application follows.
        QVERIFY(runPhase("phaseRemovesTheFont"));
        EVENTUALLY(!fonts->isFontInstalled(kCloudFont));
    }

    // Runs as a phase of drawsAFontInstalledThroughTheHostServices and needs the font that test
    // has installed. Without it, the glyph check would find the substitute family.
    void phaseRemovesTheFont()
    {
        startOnLine(kCloudFont);
        QCOMPARE(glyphFamilies(), QStringList(kCloudFont));
        user::chooseMenu({"Fonts", "Remove a Downloaded Font…"});
        user::click(ui::find("RemoveFont"));
        EVENTUALLY(ui::showsText("No font has been downloaded yet."));
    }

    void followsTheActiveDocumentAcrossWindows()
    {
        startOnLine(kLocalFont);
        // Both pointers are kept for comparing identity later, because window() and document()
        // follow whatever is active at the time of the call.
        workbench::DocumentWindow *first = window();
        Document *line = document();
        user::press("Ctrl+N");
        EVENTUALLY(document() != line);
        QVERIFY(fontBox()->currentText() != kLocalFont);
        user::chooseTab(line->title());
        EVENTUALLY_EQUAL(fontBox()->currentText(), kLocalFont);

        user::chooseMenu({"File", "New Window"});
        // Both conditions are needed: the new window may exist before it is active, and the steps
        // after this depend on the active one.
        EVENTUALLY(window() != first && window()->isActiveWindow());
        QVERIFY(VxApplication::instance()->coreApplication()->activeDocument() != line);
        window()->close();
        EVENTUALLY_EQUAL(window(), first);
        // Closing the second window must hand the active role back to the first one's document,
        // not merely show its window again.
        QCOMPARE(VxApplication::instance()->coreApplication()->activeDocument(), line);
    }

    void asksBeforeLosingChanges()
    {
        startOnLine();
        user::type("Changed");
        const auto closeTabAnswering = [](const QString &button) {
            // The answer is arranged before the click, because a box that runs its own event loop
            // would hold the click up until it is answered. The button's name is captured by copy,
            // so it stays valid if the box comes after this lambda has returned.
            ui::whenShown("QMessageBox", [=](QWidget *box) { user::click(ui::findText(button, box)); });
            user::click(ui::find("QAbstractButton", ui::find("DocumentTabs")));
        };
        closeTabAnswering("Cancel");
        QVERIFY(document());
        // Cancel must leave the document open, so the same tab can be closed again here. Save must
        // close it and write the typed text to its file.
        closeTabAnswering("Save");
        EVENTUALLY(!document());
        QVERIFY(readFile(profile().path("line.html")).contains("Changed"));
        ui::screenshot("workbench-empty");
    }

    // What a journey means to do in a dialog happens even when the dialog is gone again at once, as the Font
    // dialog's download dialog may be when its font comes quickly.
    void stepsReachABriefDialog()
    {
        start();
        QDialog brief(window());
        brief.setObjectName("BriefDialog");
        const QWidget *reached = nullptr;
        ui::whenShown("BriefDialog", [&](QWidget *shown) { reached = shown; });
        brief.show();
        // No event loop runs between show() and hide(), so a helper that merely looked for visible
        // widgets from time to time would find nothing.
        brief.hide();
        EVENTUALLY(reached == &brief);
    }

    void signsInAndMakesTheServiceFail()
    {
        start();
        user::click(ui::find("AccountButton"));
        ui::find("QDialog");
        ui::screenshot("workbench-sign-in");
        user::press("Return");
        EVENTUALLY(standin::Session::instance()->isSignedIn());
        ui::findText(standin::Session::instance()->account().name, window());
        // Signing in closes the dialog. The menu is used only once the main window has become
        // active again.
        EVENTUALLY(QApplication::activeWindow() == window());
        user::chooseMenu({"Account", "Sign Out"});
        ui::findText("Sign in", window());

        user::chooseMenu({"Simulate", "Failing Service"});
        EVENTUALLY_EQUAL(service().call("GET", "/catalogue").status, 500);
        user::chooseMenu({"Simulate", "Healthy Service"});
        EVENTUALLY_EQUAL(service().call("GET", "/catalogue").status, 200);
    }

    // When a drop-down of the window loses the keyboard to a dialog over that window, Qt hands the keyboard
    // to the window itself, past the window manager, and may do so after the dialog has got it.
    void dialogTakesTheKeyboardBackFromItsWindow()
    {
        start();
        user::click(ui::find("AccountButton"));
        const QWidget *dialog = ui::find("QDialog");
        // Taking the keyboard away before the window manager has given it to the dialog would change nothing.
        EVENTUALLY(QApplication::activeWindow() == dialog && Desktop::current().hasKeyboard(dialog->winId()));
        // Set with |= and so kept once true. The focus may go straight back to the dialog, and a
        // look at the current focus could miss that moment.
        bool windowHadIt = false;
        // The connection uses this object as its context and ends with it. Being declared after
        // windowHadIt, it is destroyed first, so the lambda cannot write to a dead variable.
        const QObject watch;
        connect(qApp, &QGuiApplication::focusWindowChanged, &watch,
                [&](const QWindow *focus) { windowHadIt |= focus == window()->windowHandle(); });
        Desktop::current().giveKeyboard(window()->winId());
        EVENTUALLY(windowHadIt);
        // Return signs in only if the dialog has the keyboard again, so the check after it covers
        // the whole round trip.
        user::press("Return");
        EVENTUALLY(standin::Session::instance()->isSignedIn());
    }

    void offersTheCommandsThatTheFactoryKnows()
    {
        // Both items are made before start() and live until the test ends, so the factory knows
        // the commands while the window is built and used. The add-on is left out, which makes
        // PageCommand the one behind these two names.
        const VCommandFactoryItem<PageCommand, VxMainWindow> pane("VxTpOnlineFontCommand");
        const VCommandFactoryItem<PageCommand, VxMainWindow> dropDown("VxInsertOnlineBulletCommand");
        options.loadAddon = false;
        start();
        QVERIFY(!ui::isShown("GetMissingFonts"));

        user::chooseMenu({"Fonts", "Document Fonts"});
        user::click(ui::findElement("button", "Press"));
        EVENTUALLY(ui::pageText().contains("Pressed"));

        user::click(ui::find("InsertOnlineBulletButton"));
        // Held in a QPointer because the test expects the popup to be destroyed, not just hidden,
        // once the user has clicked elsewhere.
        const QPointer<QWidget> popup = ui::find("VCefPopupWidgetExTr");
        ui::findElement("button", "Press", popup);
        ui::screenshot("workbench-task-pane");
        user::click(ui::find("TaskPaneClose"));
        EVENTUALLY(!popup && !ui::isShown("TaskPane"));
    }

    void theKeyboardReachesTheFontBoxAndThePane()
    {
        startOnLine();
        user::press("Ctrl+Shift+F");
        ui::findRow(kLocalFont);
        user::press("Escape");
        EVENTUALLY(window()->getActiveView()->hasFocus());

        user::chooseMenu({"Fonts", "Online Bullets"});
        ui::findElement("button.tile");
        // Puts the keyboard into the document first, so that the first F6 has to move it to the
        // pane and the second has to bring it back.
        user::click(window()->getActiveView());
        user::press("F6");
        // The focus may sit on a widget deep inside the pane, so being an ancestor is what counts,
        // not being the focus widget.
        EVENTUALLY(ui::find("TaskPane")->isAncestorOf(QApplication::focusWidget()));
        user::press("F6");
        EVENTUALLY(window()->getActiveView()->hasFocus());
    }

    void playsASlideShow()
    {
        start("sld");
        user::press("F5");
        EVENTUALLY(window()->isSlideShow() && !ui::isShown("FontBox"));
        ui::screenshot("workbench-slide-show");
        user::press("Escape");
        EVENTUALLY(!window()->isSlideShow() && ui::isShown("FontBox"));
    }

    void remembersTheLook()
    {
        start();
        user::chooseMenu({"View", "Official Document"});
        user::chooseTab("Official Document");
        // fontBox() has to follow the chosen tab, which brings a box of its own with a different
        // object name.
        QCOMPARE(fontBox()->objectName(), "OfficialFontBox");

        user::chooseMenu({"View", "Dark Skin"});
        QVERIFY(look::isDark());
        EVENTUALLY_EQUAL(fontBox()->palette().base(), QApplication::palette().base());
        ui::screenshot("workbench-dark");
        user::chooseMenu({"View", "Right to Left"});
        const auto *tabs = ui::find<QTabBar>("DocumentTabs");
        // After mirroring, the button must still lie on its own tab. Its centre is tested, so a
        // button left behind at the old place fails.
        EVENTUALLY(tabs->tabRect(0).contains(tabs->tabButton(0, QTabBar::RightSide)->geometry().center()));
        user::chooseMenu({"View", "Language", "简体中文"});
        // This run ends before the next one starts, so that the phase can learn the look only from
        // what was stored.
        quit();
        QVERIFY(runPhase("phaseStartsInTheChosenLook"));
    }

    void phaseStartsInTheChosenLook()
    {
        // With no language given in the options, the Chinese tab name looked for below can come
        // only from the choice made in the earlier run.
        options.language.clear();
        start();
        QVERIFY(look::isDark());
        QVERIFY(window()->isRightToLeft());
        user::chooseTab("文本工具");
        ui::screenshot("workbench-chinese-right-to-left");

        const auto familyOfChineseText = [] {
            // Lays out one line without showing it and reads the family of its first glyph run,
            // which is the font Qt really picked for the characters. value(0) gives an empty run
            // instead of failing if there is none.
            QTextLayout layout("文件", QApplication::font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            return layout.glyphRuns().value(0).rawFont().familyName();
        };
        const QString before = familyOfChineseText();
        standin::FontTable *fonts = standin::FontTable::instance();
        QVERIFY(fonts->install("AR PL KaitiM GB", testfonts::catalogueFolder() + "/gkai00mp.ttf"));
        // A newly installed font must not take over the interface's Chinese text, neither right
        // away nor after the removal below.
        QCOMPARE(familyOfChineseText(), before);
        // A removal makes Qt choose all its fallbacks anew.
        QVERIFY(fonts->install("Swift", testfonts::catalogueFolder() + "/Swift.ttf")
                && fonts->remove("Swift"));
        QCOMPARE(familyOfChineseText(), before);
    }
};

// The moc output is included after this because the class with Q_OBJECT is defined in a source
// file, not in a header.
GLYPHORA_JOURNEY_MAIN(WorkbenchJourney)
#include "workbenchjourney.moc"
