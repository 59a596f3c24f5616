/*
 * Opens the font store's web page inside the running program and plays through downloading,
 * deleting, replacing and recognising fonts. Clicks and keys go to the page's elements, while
 * results are checked in the document, on disk and in the requests the local service has recorded.
 * Most slots set up fonts on the service, call start() and then openStore(), which leaves the page
 * on its catalogue. Faults added to the service make downloads slow or fail.
 */
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "host/documents/document.h"
#include "host/nuo/fonttable.h"
#include "support/journey/journey.h"
#include "workbench/addon.h"
#include "workbench/documentwindow.h"

#include <QSignalSpy>

namespace {

constexpr char kDialog[] = "VOlFontWebpageWidget";
constexpr char kRecognitionPath[] = "/proxy/cloudfont/pc/v1/ttf_recognize";

// Narrows a selector to one font's entry: "Journey Sans" and "button" give [data-font='Journey
// Sans'] button. The name is put between single quotes as it is, so it must not contain one.
QString ofFont(const QString &name, const QString &selector)
{
    return QString("[data-font='%1'] %2").arg(name, selector);
}

void press(const QString &selector, const QString &text)
{
    user::click(ui::findElement(selector, text));
}

void waitForPage()
{
    // Before the page has a root element, ?. yields undefined, which counts as false, so the wait
    // simply goes on.
    ui::waitUntil([] { return ui::evaluate("document.documentElement?.dataset.ready").toBool(); },
                  "the page");
}

// The value of one of the page's own calls.
QVariant ask(const QString &slot)
{
    // The call answers through a promise, after this script has returned, so the result is parked
    // in window.asked and polled for. Resetting it first keeps the answer to an earlier call from
    // being taken for this one. The closing 0 gives the script a plain value instead of the
    // promise.
    ui::evaluate(
        QString("window.asked = undefined; host.call('%1').then(a => asked = a.result); 0").arg(slot));
    QVariant answer;
    ui::waitUntil([&] { return (answer = ui::evaluate("asked")).isValid(); }, slot);
    return answer;
}

void choose(const QString &missingFont, const QString &replacement)
{
    // Clicks the select, types the replacement's name into its open list and accepts with Return.
    // It comes back only when the select reports that very name, so a caller can press the
    // matching button straight away.
    const QString list = ofFont(missingFont, "select");
    press(list, {});
    ui::waitUntil([] { return QApplication::activePopupWidget(); }, "the list");
    user::type(replacement);
    user::press("Return");
    // The selector already contains single quotes, hence the backticks around it.
    const QString value = QString("document.querySelector(`%1`).value").arg(list);
    ui::waitUntil([&] { return ui::evaluate(value) == replacement; }, replacement);
}

// Answers the file picker that a button opens; an empty path cancels it with Escape. The handler
// is registered before the press, so that it is in place when the picker appears. It refers to
// local variables, so the function must not return until the handler has run, which the last wait
// ensures.
void pickFile(const QString &path, const QString &button = "Choose a picture")
{
    bool answered = false;
    ui::whenShown("QFileDialog", [&](QWidget *picker) {
        // Typed keys go to the active window, so typing earlier could miss the picker.
        ui::waitUntil([picker] { return picker->isActiveWindow(); }, "the file picker");
        ui::screenshot("store-picker");
        user::type(path);
        user::press(path.isEmpty() ? "Escape" : "Return");
        answered = true;
    });
    press("button", button);
    // The flag is set while the picker may still be closing, so its disappearance is waited for as
    // well.
    ui::waitUntil([&] { return answered && !ui::isShown("QFileDialog"); }, "the picker to close");
}

} // namespace

class StoreJourney : public Journey
{
    Q_OBJECT

    QWidget *openStore()
    {
        // Needs an open document, whose missing fonts are handed over with the call, so start()
        // has to come first.
        QMetaObject::invokeMethod(workbench::addon::bridge(), "showOnlineMissFontDlg",
                                  Q_ARG(QStringList, document()->missingFonts()));
        waitForPage();
        // Whatever view the page opens on, the slots continue from the one at #/, once its link is
        // marked as current.
        press("a[href='#/']", {});
        ui::findElement("a.current[href='#/']");
        return ui::find(kDialog);
    }

    int privateFilesOf(const QString &font)
    {
        // Searches the whole profile for the font's .ttf file, but a hit in the service's own
        // fonts folder adds 0. With one file there and one downloaded copy elsewhere, the result
        // is 1.
        QDirIterator files(profile().path(), {font + ".ttf"}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext())
            count += !files.next().startsWith(service().fontsFolder());
        return count;
    }

    void addFreeFont(const QString &name) { service().addFont(name, {{"vip", false}}); }

private slots:
    void downloadsAndDeletes()
    {
        addFreeFont("Journey Sans");
        start();
        document()->selectText("quick brown fox");
        // A QPointer, because the end of this slot waits for the dialog to be destroyed, not just
        // hidden.
        const QPointer<QWidget> dialog = openStore();
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->size(), QSize(800, 560));
        // The horizontal and vertical offsets between the two centres may add up to 2 pixels,
        // which leaves room for rounding.
        QVERIFY((dialog->geometry().center() - window()->geometry().center()).manhattanLength() <= 2);
        ui::findElement(".card");
        ui::screenshot("store-catalogue");

        press("input", {});
        user::type("journey");
        press(ofFont("Journey Sans", "button"), "Download");
        ui::findElement(ofFont("Journey Sans", "button"), "Apply");
        // The download alone has already applied the font to the selected text; "Apply" hasn't
        // been pressed.
        QCOMPARE(document()->currentFontFamily(), "Journey Sans");
        QCOMPARE(privateFilesOf("Journey Sans"), 1);

        press("a", "My fonts");
        ui::findElement(ofFont("Journey Sans", "button"), "Delete");
        ui::screenshot("store-manage");
        press(ofFont("Journey Sans", "button"), "Delete");
        ui::findElement(".empty", "No fonts yet");
        QCOMPARE(privateFilesOf("Journey Sans"), 0);

        const QPoint before = dialog->pos();
        // The drag starts at (400, 20) within the dialog and ends at (430, 40) from its old
        // corner, so the dialog must move by the difference, (30, 20).
        user::drag({dialog, {400, 20}}, before + QPoint(430, 40));
        EVENTUALLY_EQUAL(dialog->pos(), before + QPoint(30, 20));
        user::click(ui::find("webCloseButton"));
        EVENTUALLY(!dialog);
    }

    // A font whose name differs from an installed one's in case alone is another font, offered for download.
    void twinsInCaseAreDownloadedEach()
    {
        const QStringList twins{"Store Twin", "Store TWIN"};
        addFreeFont(twins[0]);
        // The second twin is served from a named font file of its own, so the two entries don't
        // merely differ in spelling.
        service().addFont(twins[1], {{"vip", false}}, "Comfortaa-Regular.ttf");
        start();
        openStore();
        press("input", {});
        // Typed in lower case, the search has to list both twins, as a button is pressed for each
        // of them.
        user::type("store twin");
        for (const QString &twin : twins) {
            press(ofFont(twin, "button"), "Download");
            ui::findElement(ofFont(twin, "button"), "Apply");
            QVERIFY(standin::FontTable::instance()->containsExactly(twin));
        }
    }

    void tellsTheHostThatItOpens()
    {
        start();
        openFontBox();
        user::press("Escape");
        ui::waitUntil([] { return !QApplication::activePopupWidget(); }, "the font box to close");
        // The spy is created after the font box has closed, so the single signal it counts comes
        // from opening the store.
        QSignalSpy shown(workbench::addon::bridge(), SIGNAL(sigMoreFontDialogIsShow()));
        openStore();
        QCOMPARE(shown.size(), 1);
    }

    void survivesCancelAndFailure()
    {
        addFreeFont("Journey Sans");
        start();
        openStore();
        // At 300 bytes a second the download is still running while the progress bar is looked
        // for, the count is asked and Cancel is pressed.
        service().addFault("/files/fonts/", {{"bytesPerSecond", 300}});
        press(ofFont("Journey Sans", "button"), "Download");
        ui::findElement(ofFont("Journey Sans", "progress"));
        QCOMPARE(ask("getDownloadCount"), 1);
        press(ofFont("Journey Sans", "button"), "Cancel");
        ui::findElement(ofFont("Journey Sans", "button"), "Download");
        QCOMPARE(ask("getDownloadCount"), 0);

        service().addFault("/files/fonts/", {{"status", 403}});
        press(ofFont("Journey Sans", "button"), "Download");
        ui::findElement(ofFont("Journey Sans", ".error"), "Download failed");
        ui::screenshot("store-failure");
        // Neither the cancelled download nor the refused one may leave a font file behind.
        QCOMPARE(privateFilesOf("Journey Sans"), 0);

        // Without this the next attempt would be answered with 403 again.
        service().clearFaults();
        press(ofFont("Journey Sans", "button"), "Try again");
        ui::findElement(ofFont("Journey Sans", "button"), "Apply");
        user::press("Escape");
        EVENTUALLY(!ui::isShown(kDialog));
    }

    void replacesMissingFonts()
    {
        addFreeFont("Journey Sans");
        start();
        document()->selectText("quick brown fox");
        openStore();
        press("a", "Missing fonts");
        ui::findElement("span", document()->title());
        choose("Lobster Two", "Journey Sans");
        choose("Dancing Script", "Liberation Serif");
        ui::screenshot("store-missing");
        // The button's text depends on the replacement chosen: Journey Sans still has to be
        // fetched from the service, while Liberation Serif is replaced without a download.
        press(ofFont("Lobster Two", "button"), "Download and replace");
        ui::findElement(".success", "Lobster Two was replaced with Journey Sans.");
        press(ofFont("Dancing Script", "button"), "Replace");
        ui::findElement(".success", "Dancing Script was replaced with Liberation Serif.");
        ui::findElement(".empty", "No fonts are missing");
        ui::screenshot("store-replaced");
        // The selected words didn't use a missing font and must keep theirs. "Welcome" lies
        // outside that selection and has still changed, so the replacement covers the document and
        // not just the selection.
        QCOMPARE(document()->currentFontFamily(), "Liberation Sans");
        document()->selectText("Welcome");
        QCOMPARE(document()->currentFontFamily(), "Journey Sans");
        QCOMPARE(document()->missingFonts(), QStringList());
    }

    void fetchesAMissingFontAfterSignIn()
    {
        service().addFont("Dancing Script", {{"vip", true}});
        start();
        openStore();
        // The object's member names arrive through a promise, so they are stored on the window and
        // polled for in the next step.
        ui::evaluate("host.extension('glyphora').then(native => window.members = Object.keys(native)); 0");
        EVENTUALLY(ui::evaluate("window.members").toStringList().contains("getMissFonts"));

        press("a", "Missing fonts");
        ui::findElement(".title", "Missing fonts");
        press(ofFont("Dancing Script", "button"), "Download");
        // Pressing Download for this font brings up the sign-in dialog. After signing in, the
        // download has to go on without a second press.
        user::click(ui::find("signIn", ui::find("signInDialog")));
        EVENTUALLY_EQUAL(document()->missingFonts(), QStringList{"Lobster Two"});
        EVENTUALLY(ui::evaluate("document.querySelectorAll('.card').length") == 1);
        // Unlike a download from the catalogue, fetching a missing font must not apply it to the
        // selection.
        QCOMPARE(document()->currentFontFamily(), "Lobster Two");
    }

    void recognisesAPicture()
    {
        // The picture is the service's own menu image of Lobster Two, so the font to be recognised
        // is known beforehand.
        const QString id = service().font("Lobster Two")["id"].toVariant().toString();
        const QByteArray picture = service().call("GET", "/files/menulist/" + id + ".png").body;
        // The name has a plus sign and two dots: the plus must survive the trip through the query,
        // and only the last suffix may be cut, giving "a+b.logo".
        writeFile(profile().path("a+b.logo.png"), picture);
        writeFile(profile().path("empty.png"), {});
        setRemote("69862", "loadNewMissFontWebWidget", false);
        start();
        openStore();
        press("a", "Recognise from picture");
        // Of the three picks, the cancelled one and the empty file must not send a request, so one
        // post is expected below.
        pickFile({});
        pickFile(profile().path("empty.png"));
        pickFile(profile().path("a+b.logo.png"));
        ui::findElement("[data-font='Lobster Two']:first-child");
        ui::screenshot("store-recognised");

        const auto posts = service().requests(kRecognitionPath);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].body, picture);
        QCOMPARE(posts[0].query["filename"].toString(), "a+b.logo");

        press("button", "Open in task pane");
        EVENTUALLY(!ui::isShown(kDialog));
        pickFile(profile().path("a+b.logo.png"), "Recognise from picture");
        ui::findElement("[data-font='Lobster Two']:first-child");
        ui::screenshot("pane-recognised");
        QCOMPARE(service().requests(kRecognitionPath).size(), 2);
    }

    void reloadsWithoutTaskPanesAndFollowsSignIn()
    {
        start();
        window()->taskpaneContainer()->hide();
        QWidget *dialog = openStore();
        // The mark lives on the page's window object and is lost on a reload. While the first page
        // stands, !window.firstLoad is false; on the new one the mark is undefined and the test
        // becomes true.
        ui::evaluate("window.firstLoad = true");
        press("button", "Open in task pane");
        EVENTUALLY_EQUAL(ui::evaluate("document.documentElement?.dataset.ready && !window.firstLoad"), true);
        // With the task panes hidden, the page has to load again in the same dialog instead of
        // moving to a pane.
        QCOMPARE(ui::find(kDialog), dialog);

        press("button", "Sign in");
        user::click(ui::find("signIn", ui::find("signInDialog")));
        ui::findElement(".account", "Signed in as");
    }

    void anOpenListTakesEscapeAndGoesWithItsPage()
    {
        start();
        QWidget *dialog = openStore();
        const auto openList = [] {
            press("select", {});
            ui::waitUntil([] { return QApplication::activePopupWidget(); }, "the list");
        };
        openList();
        QVERIFY(dialog->geometry().intersects(QApplication::activePopupWidget()->geometry()));
        // The open list has to take this key for itself; the dialog beneath must stay.
        user::press("Escape");
        EVENTUALLY(!QApplication::activePopupWidget());
        QVERIFY(ui::isShown(kDialog));

        openList();
        const QPointer<QWidget> list = QApplication::activePopupWidget();
        dialog->close();
        // The popup must be gone as soon as close() returns, whereas its widget may be deleted a
        // little later.
        QVERIFY(!QApplication::activePopupWidget());
        EVENTUALLY(!list);
    }

    void showsTheErrorPage()
    {
        start();
        // The address is changed before the store is opened for the first time. The slot is
        // invoked directly because openStore would go on to wait for the catalogue's link.
        VCCPluginsSettings().setValue("glyphora/url", service().url("/no/such/page.html"));
        QMetaObject::invokeMethod(workbench::addon::bridge(), "showOnlineMissFontDlg",
                                  Q_ARG(QStringList, {}));
        ui::findElement("h2", "could not be loaded");
        ui::screenshot("store-error");

        // Clears the record of the first, failed load, so that a request seen afterwards comes
        // from "Try again".
        service().clearRequests();
        press("a", "Try again");
        EVENTUALLY(!service().requests("/no/such").isEmpty());
        user::click(ui::find("webCloseButton"));
        EVENTUALLY(!ui::isShown(kDialog));
    }

    void followsSkinAndLanguage()
    {
        // Both options are set ahead of start(), and the page must then follow them in its button
        // text and its skin.
        options.language = "zh_CN";
        options.dark = true;
        start();
        openStore();
        ui::findElement(".card button", "下载");
        QCOMPARE(ui::evaluate("document.documentElement?.dataset.skin"), "dark");
        ui::screenshot("store-dark-chinese");
    }
};

GLYPHORA_JOURNEY_MAIN(StoreJourney)
#include "storejourney.moc"
