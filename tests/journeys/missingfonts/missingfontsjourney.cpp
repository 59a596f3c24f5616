/*
 * Drives the running application through its missing fonts views: the pane, its larger dialog, the
 * font store, the download toast and the classic pane. A journey usually prepares the service,
 * remote settings and a document, then starts the application, clicks its way through, and
 * compares the page's text with what the document really draws. The free functions act on the
 * page, while the class's helpers bring the application into a known state. Settings and options
 * have to be in place before start(). Service faults last until clearFaults(), so a journey that
 * goes on after one clears it first. The phase slots carry a journey on after quit(), in a second
 * process over the same profile.
 */
#include "foundation/host/nuolite/vlitetoastwidget.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/host/vshell/vxview.h"
#include "host/nuo/fonttable.h"
#include "support/journey/journey.h"
#include "support/testfonts.h"

#include <QFile>
#include <QFontInfo>

namespace {

// Names for ui::find and ui::isShown. Some also go to findChild, which finds hidden widgets too,
// so a null from it means that the widget is gone and not merely out of sight.
constexpr char kPane[] = "VxMissFontWebWidget";
constexpr char kModal[] = "VxMissFontModalWidget";
constexpr char kToast[] = "VOlFMissFontDownloadToast";
constexpr char kClassicPane[] = "VOlFontTpWebpageWidget";
constexpr char kStore[] = "VOlFontWebpageWidget";

// The blank makes a descendant selector: ".summary" becomes ".summary button". With no inside it
// is just " button", whose leading blank CSS ignores.
void press(const QString &text, const QString &inside = {}, const QObject *within = nullptr)
{
    user::click(ui::findElement(inside + " button", text, within));
}

// An attribute value is matched exactly, case and blanks included. That keeps Twinface apart from
// TwinFace, and means that a font must be given as the document spells it, not as the catalogue
// does. A name with a single quote would end the selector early.
QString card(const QString &font)
{
    return QString("[data-font='%1']").arg(font);
}

// Picks a display font in the card's list, which previews it; the document changes only once
// Replace is pressed. displayFont has to be one of the list's options, since a select takes no
// other value.
void choose(const QString &missingFont, const QString &displayFont)
{
    ui::findElement(card(missingFont));
    // Setting value from a script fires no change event, so the handler is called by hand. The
    // outer braces keep list local to the block; as a top-level const it could not be declared
    // again by the next choose() on the same page. Backticks leave the single quotes free for the
    // selector.
    ui::evaluate(
        QString("{ const list = document.querySelector(`%1 select`); list.value = '%2'; list.onchange(); }")
            .arg(card(missingFont), displayFont));
}

// The picture of a page in the pane, once there is one.
QString picture(int page)
{
    ui::findElement(QString("img[data-page='%1']").arg(page));
    // The img can stand in the page before it has a src, and reading .src then would give an empty
    // string. Only the selector that asks for [src] proves there is a picture to compare.
    const QString selector = QString("img[data-page='%1'][src]").arg(page);
    ui::findElement(selector);
    return ui::evaluate(QString("document.querySelector(`%1`).src").arg(selector)).toString();
}

// Can be polled while no toast exists: value(0) of an empty list is null, the cast keeps it null,
// and the result is an empty string.
QString toastText()
{
    const auto *toast = qobject_cast<VLiteToastWidget *>(ui::all(kToast).value(0));
    return toast ? toast->text() : QString();
}

// The same tab opens and closes the pane, so what a call does depends on how many came before it.
void togglePane()
{
    user::click(ui::find("TpOnlineFontTab"));
}

} // namespace

// Qt Test runs private slots as tests and takes a test's rows from the slot of the same name
// ending in _data. The helpers above the slots section are therefore not run as tests.
class MissingFontsJourney : public Journey
{
    Q_OBJECT

    // Starts the writer on a document in that many free catalogue fonts, and gives the paths of their files.
    QStringList startWithMissingFonts(int count)
    {
        // The result is in the order of the names: files[0] belongs to "Face A", files[4] to "Face
        // E". Tests rely on that when they slow or fail one file and then look for its font by
        // name.
        QStringList files;
        QString html;
        for (int index = 0; index < count; ++index) {
            const QString name = QString("Face %1").arg(QChar('A' + index));
            const QJsonObject font = service().addFont(name, {{"vip", false}});
            // toVariant() turns the id into text whether the JSON holds a number or a string;
            // QJsonValue::toString() would give an empty string for a number.
            files << "/files/fonts/" + font["id"].toVariant().toString();
            html += QString("<p style=\"font-family: '%1'; font-size: 24pt\">Set in %1</p>").arg(name);
        }
        writeFile(profile().path("faces.html"), html.toUtf8());
        start("orb", profile().path("faces.html"));
        // Callers get the pane already open, so their next togglePane() closes it.
        togglePane();
        return files;
    }

    // Slow enough that the download is still under way while a test looks at it or cancels it.
    void stall(const QString &file) { service().addFault(file, {{"bytesPerSecond", 100}}); }

    // Returns once the document, and with it the toast, has taken its new place.
    void leavePane(const std::function<void()> &close)
    {
        // The width has to be read before close() runs, because the growth of the view is the sign
        // that the pane has gone. The pane must be open beside the view when this is called, or
        // the wait cannot end well.
        const QWidget *view = window()->getActiveView();
        const int besidePane = view->width();
        close();
        ui::waitUntil([=] { return view->width() > besidePane; }, "the pane to close");
    }

    // Leaves the classic pane open on its missing fonts view, with the highlight box found, so
    // that callers can look at the list or the box at once.
    void startClassicPane(const QString &application, const QString &sample = {})
    {
        // With this switch off the tab opens kClassicPane in place of kPane, which the lookup
        // below depends on. It has to be set before the start.
        setRemote("69862", "loadNewMissFontWebWidget", false);
        start(application, sample);
        togglePane();
        ui::find(kClassicPane);
        user::click(ui::findElement("a", "Missing fonts"));
        ui::findElement(".highlight");
    }

    // One pixel of exactly this colour is enough, and a near shade does not count. Reading the
    // image as one run of QRgb needs a format of 32 bits a pixel: its rows have no padding, so
    // width times height covers them all. qRgb() sets alpha to 0xff, so the pixels must be opaque.
    bool isTinted()
    {
        const QImage image = window()->getActiveView()->grab().toImage();
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
        return std::count(pixels, pixels + image.width() * image.height(), qRgb(0xff, 0xf7, 0xce)) > 0;
    }

    // Gives one entry per event, in the order of the log. An event without the key, or whose value
    // is not a string, adds an empty string, so the list's size counts events and not matches.
    QStringList eventFields(const QString &key)
    {
        QStringList values;
        for (const QJsonObject &event : profile().events())
            values << event["fields"][key].toString();
        return values;
    }

private slots:
    void putsTheWelcomeDocumentRightInTwoClicks()
    {
        setRemote("host", "PreloadMissingFonts", true);
        start();
        EVENTUALLY(window()->findChild<QWidget *>(kPane));
        // Kept to show that the click reveals this very widget. Had the click built a new pane,
        // the pointers compared below would differ.
        const QWidget *loadedAhead = window()->findChild<QWidget *>(kPane);

        user::click(ui::find("ShowMissingFonts"));
        QCOMPARE(ui::find(kPane), loadedAhead);
        picture(1);
        ui::screenshot("missing-welcome");
        press("Download all");
        ui::findElement("h1", "No fonts are missing");
        QCOMPARE(document()->drawnFamily("Lobster Two"), "Lobster Two");
        QCOMPARE(document()->drawnFamily("Dancing Script"), "Dancing Script");
        EVENTUALLY(!ui::isShown("MissingFontsBar"));
        ui::screenshot("missing-welcome-done");

        // The pane stays open across the change of document, so the new count has to appear
        // without another click.
        window()->openFile(QFINDTESTDATA("../../../standin/samples/report.html"));
        ui::findElement("h1", "3 fonts are missing");
    }

    void opensFromTheBanner()
    {
        start("orb", "report.html");
        openFontBox();
        // The first opening's guide bubble lies over the banner.
        user::click(ui::findText("I Know"));
        user::click(ui::find("VLiteClickableLabel", ui::find("VOlfBannerWidget")));
        // The substitute depends on the fonts of the machine, so the expected text is built from
        // what the document really draws.
        ui::findElement(card("Comfortaa"), "Shown as " + document()->drawnFamily("Comfortaa"),
                        ui::find(kPane));
    }

    // A row's name is also the application that start() gets and a part of the screenshot's name.
    // The page is one of those named in places, since only a page that uses the font changes with
    // the preview.
    void previewsAndReplaces_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("page");
        QTest::newRow("orb") << "report.html"
                             << "On pages 2, 5"
                             << "Comfortaa" << 5;
        QTest::newRow("sld") << "deck.html"
                             << "On slides 1, 3"
                             << "Harbour Antique" << 3;
    }

    void previewsAndReplaces()
    {
        QFETCH(QString, sample);
        QFETCH(QString, places);
        QFETCH(QString, font);
        QFETCH(int, page);
        start(QTest::currentDataTag(), sample);
        togglePane();
        ui::findElement("h2", places);
        const QString substitute = document()->drawnFamily(font);
        // Taken before the choice, as the preview is recognised only by its picture differing from
        // this one.
        const QString before = picture(page);
        choose(font, "DejaVu Sans Mono");
        EVENTUALLY(picture(page) != before);
        // The picture has changed, yet the document must still draw the old substitute: a preview
        // leaves it alone.
        QCOMPARE(document()->drawnFamily(font), substitute);
        ui::screenshot(QString("missing-preview-") + QTest::currentDataTag());

        press("Replace", card(font));
        ui::findElement("h1", "2 fonts are missing");
        QVERIFY(!document()->usedFonts().contains(font));
        QVERIFY(document()->usedFonts().contains("DejaVu Sans Mono"));

        signIn();
        // Read before the press, because a font that has been downloaded leaves missingFonts().
        const QString offered = document()->missingFonts().first();
        press("Download", ".summary");
        EVENTUALLY_EQUAL(document()->drawnFamily(offered), offered);
    }

    // A document's font name meets the catalogue's as CSS matches family names, and stays as the document has
    // it.
    void offersAFontUnderAnotherSpelling_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("pane") << kPane;
        QTest::newRow("store") << kStore;
        QTest::newRow("classic pane") << kClassicPane;
    }

    // Downloads a font whose name in the document differs from the catalogue's "Lobster Two" in
    // case and in outer blanks. The card keeps the document's spelling, blanks included, while its
    // visible text is looked for trimmed.
    void offersAFontUnderAnotherSpelling()
    {
        QFETCH(QString, place);
        const QString name = " lobster TWO ";
        writeFile(profile().path("spelling.html"),
                  QString("<p style=\"font-family: '%1'\">Set in Lobster</p>").arg(name).toUtf8());
        if (place == kClassicPane) {
            startClassicPane("orb", profile().path("spelling.html"));
        } else {
            start("orb", profile().path("spelling.html"));
            user::click(ui::find(place == kPane ? "ShowMissingFonts" : "GetMissingFonts"));
        }
        const QObject *within = ui::find(place);
        ui::findElement(card(name), name.trimmed(), within);
        QVERIFY(!ui::pageText(within).contains("Not in the catalogue"));
        ui::screenshot(QString("missing-spelling-") + QTest::currentDataTag());

        press("Download", card(name), within);
        EVENTUALLY_EQUAL(document()->missingFonts(), QStringList());
        // Read only after the list of missing fonts is empty. The document must then draw the font
        // under its own spelling, while QFontInfo, which tells what Qt really resolves that name
        // to, reports the catalogue's family.
        const QString used = document()->usedFonts().value(0);
        QCOMPARE(document()->drawnFamily(used), used);
        QCOMPARE(QFontInfo(QFont(used)).family(), "Lobster Two");
        // Neither a failed replacement nor a successful one may be reported, since the download
        // alone settles it.
        QVERIFY(!ui::pageText(within).contains("could not be replaced"));
        QVERIFY(!ui::pageText(within).contains("was replaced"));
    }

    // Catalogue fonts whose names differ in case alone are each offered, drawn and fetched as themselves.
    void offersTwinsInCaseEachAsItself()
    {
        // The twins come from different source files and get ids of their own, so a mix-up shows
        // in the sample's family, which is built from the id.
        const QStringList twins{"Twinface", "TwinFace"};
        const QStringList sources{"Swift.ttf", "Comfortaa-Regular.ttf"};
        QString html;
        QStringList ids;
        for (int i = 0; i < 2; ++i) {
            ids << service().addFont(twins[i], {{"vip", false}}, sources[i])["id"].toVariant().toString();
            html += QString("<p style=\"font-family: %1\">Set in %1</p>").arg(twins[i]);
        }
        writeFile(profile().path("twins.html"), html.toUtf8());
        start("orb", profile().path("twins.html"));
        togglePane();
        // Finding this button first makes sure the offers have come before the script reads the
        // samples; querySelector would give null for a card that is not there yet.
        ui::findElement("button", "Download all");
        for (int i = 0; i < 2; ++i) {
            const QString sample =
                QString("document.querySelector(`%1 .sample`).style.fontFamily").arg(card(twins[i]));
            QVERIFY(ui::evaluate(sample).toString().startsWith("sample-" + ids[i]));
        }
        ui::screenshot("missing-twins");

        press("Download all");
        ui::findElement("h1", "No fonts are missing");
        // The lookup has to be exact: one that ignored case would let a single installed twin
        // answer for both.
        for (const QString &twin : twins)
            QVERIFY(standin::FontTable::instance()->containsExactly(twin));
    }

    // The document's own fonts show at once, beside the wait for the catalogue; its offers follow by
    // themselves.
    void showsTheDocumentWhileTheCatalogueComes_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("pane") << kPane;
        QTest::newRow("store") << kStore;
    }

    void showsTheDocumentWhileTheCatalogueComes()
    {
        QFETCH(QString, place);
        start();
        // Set before the view opens, so its request for the catalogue stays unanswered until
        // clearFaults().
        service().addFault("/catalogue", {{"held", true}});
        user::click(ui::find(place == kPane ? "ShowMissingFonts" : "GetMissingFonts"));
        const QObject *within = ui::find(place);
        // Both conditions are in one script, so they hold at the same moment; two separate checks
        // could each pass at a different time.
        const QString isWaitingBesideTheFonts =
            QString("[...document.querySelectorAll('p')].some(p => p.textContent === 'Searching…')"
                    " && Boolean(document.querySelector(`%1`))")
                .arg(card("Lobster Two"));
        EVENTUALLY(ui::evaluate(isWaitingBesideTheFonts, within).toBool());
        // An unanswered search must not read as a font that the catalogue lacks.
        QVERIFY(!ui::pageText(within).contains("Not in the catalogue"));
        ui::screenshot(QString("missing-searching-") + QTest::currentDataTag());

        // Lets the held answer go. Nothing is clicked after this, so the Download button has to
        // come by itself.
        service().clearFaults();
        ui::findElement(card("Lobster Two") + " button", "Download", within);
        QVERIFY(!ui::pageText(within).contains("Searching"));
        QVERIFY(!ui::pageText(within).contains("could not be loaded"));
        ui::screenshot(QString("missing-searched-") + QTest::currentDataTag());
    }

    // Typing in the document refreshes the list while Replace is held down; the click still ends in the
    // replace.
    void aPressOutlastsARefresh()
    {
        start();
        togglePane();
        const QObject *within = ui::find(kPane);
        // Waits for the catalogue's offer, so that its arrival cannot be the refresh that the test
        // goes on to provoke.
        ui::findElement(card("Lobster Two") + " button", "Download", within);
        choose("Lobster Two", "DejaVu Sans Mono");
        // A place on the screen and not an element, so it stays good when the refresh rebuilds the
        // button under the pointer.
        const QRect replace = ui::findElement(card("Lobster Two") + " button", "Replace", within);
        // The page asks for the pages of the missing fonts only when it surveys the document anew.
        const auto surveys = [this] { return profile().log().count("getMissFontPageIndexsList"); };
        // Counted before the typing, so that only a survey caused by it can end the wait.
        const int before = surveys();
        user::hold(replace, [&] {
            document()->insertText("x");
            ui::waitUntil([&] { return surveys() > before; }, "the list to be refreshed");
            // The answers reach the page before this does.
            ui::evaluate("0", within);
        });
        EVENTUALLY(!document()->usedFonts().contains("Lobster Two"));
        QVERIFY(document()->usedFonts().contains("DejaVu Sans Mono"));
    }

    // In the store, another font's download moves on while Replace is held down; the click still ends in the
    // replace.
    void aPressOutlastsADownloadBeside()
    {
        start();
        // Slow enough to keep the first download moving during the whole press on the other card.
        service().addFault("/files/fonts/", {{"bytesPerSecond", 1000}});
        user::click(ui::find("GetMissingFonts"));
        const QObject *within = ui::find(kStore);
        press("Download", card("Lobster Two"), within);
        const QString percent =
            QString("document.querySelector(`%1 progress`).value").arg(card("Lobster Two"));
        // The script reads .value from this element, so the element has to exist before the first
        // evaluate().
        ui::findElement(card("Lobster Two") + " progress", {}, within);
        choose("Dancing Script", "Liberation Serif");
        const QRect replace = ui::findElement(card("Dancing Script") + " button", "Replace", within);
        user::hold(replace, [&] {
            // Read while the button is down. Waiting for a higher value puts at least one step of
            // progress between the press and the release, which is what could disturb the click.
            const double before = ui::evaluate(percent, within).toDouble();
            ui::waitUntil([&] { return ui::evaluate(percent, within).toDouble() > before; },
                          "the download beside to move on");
        });
        EVENTUALLY(!document()->usedFonts().contains("Dancing Script"));
        QVERIFY(document()->usedFonts().contains("Liberation Serif"));
    }

    // The pane still opens for this kind of document, but says that it has nothing to show.
    void listsNothingForASpreadsheet()
    {
        start("tbl");
        togglePane();
        ui::findElement("h1", "Nothing to list here");
    }

    void downloadsInTheBackground()
    {
        const QStringList files = startWithMissingFonts(5);
        // The first file keeps its full speed, which is what makes the toast read 1/5; the others
        // stay unfinished until they are cancelled.
        for (const QString &file : files.mid(1))
            stall(file);
        press("In background");
        EVENTUALLY_EQUAL(toastText(), "Downloading fonts (1/5)");
        QVERIFY(!ui::isShown(kPane));
        // One has arrived and three are on their way, so the fifth has to wait.
        EVENTUALLY_EQUAL(service().requests("/files/fonts/").size(), 4);
        QVERIFY(service().requests(files[4]).isEmpty());

        // Opening the pane takes the toast away and shows the same progress as text. Leaving the
        // pane brings the toast back, and only then can its Cancel be clicked.
        togglePane();
        ui::findElement("p", "Downloaded 1 of 5");
        QVERIFY(!ui::isShown(kToast));
        ui::screenshot("missing-progress");
        leavePane(togglePane);
        user::click(ui::find("VOlFMissFontDownloadCancelLabel"));
        EVENTUALLY_EQUAL(toastText(), "Fonts downloaded: 1");

        // The slow rate has to go before the second batch, which must finish. One font of five has
        // arrived, hence the four that are still missing.
        service().clearFaults();
        service().addFault("/files/fonts/", {{"delayMs", 1000}});
        togglePane();
        ui::findElement("h1", "4 fonts are missing");
        // The toast of the cancelled batch must be gone first, or the next toast text could be
        // read from it.
        EVENTUALLY(!window()->findChild<QWidget *>(kToast));
        press("In background");
        EVENTUALLY_EQUAL(toastText(), "All missing fonts are downloaded");
        ui::screenshot("missing-toast-done");
        EVENTUALLY(!window()->findChild<QWidget *>(kToast));
        // The document may use other fonts too; the filter keeps those whose name contains "Face".
        // Each must be drawn as itself and have its file on disk.
        for (const QString &font : document()->usedFonts().filter("Face")) {
            QCOMPARE(document()->drawnFamily(font), font);
            QVERIFY(QFile::exists(standin::FontTable::instance()->privateFontFile(font)));
        }
        QCOMPARE(document()->missingFonts(), QStringList());
    }

    void retriesAFailureAndCancels()
    {
        const QStringList files = startWithMissingFonts(2);
        // Only the second file fails, and late, so the batch is already running when the failure
        // comes.
        service().addFault(files[1], {{"status", 500}, {"delayMs", 1500}});
        press("In background");
        EVENTUALLY_EQUAL(toastText(), "Download failed");
        user::hover(ui::find("VOlFMissFontDownloadRetryLabel"));
        ui::screenshot("missing-toast-failed");

        service().clearFaults();
        // The retry has to stay unfinished for the steps that follow: open the pane from the
        // toast, go back, and cancel.
        stall(files[1]);
        user::click(ui::find("VOlFMissFontDownloadRetryLabel"));
        EVENTUALLY(toastText().startsWith("Downloading"));
        user::click(ui::find("VOlFMissFontDownloadSettingLabel"));
        ui::findElement("progress");
        // This button closes the pane as well, so it can stand in for togglePane here.
        leavePane([] { press("Continue in background"); });
        // The keyboard focus must return to the document. isAncestorOf() is false for a null
        // widget, so the wait goes on while nothing has focus.
        EVENTUALLY(window()->getActiveView()->isAncestorOf(QApplication::focusWidget()));
        user::click(ui::find("VOlFMissFontDownloadCancelLabel"));
        EVENTUALLY(!window()->findChild<QWidget *>(kToast));
        // Each of the six ids must have been logged by the end of failure, retry, pane and cancel.
        // 47594 must come exactly once, however often the others do. The ids are compared as text
        // because eventFields() gives strings.
        for (int id = 47591; id <= 47596; ++id)
            QVERIFY(eventFields("event_id").contains(QString::number(id)));
        QCOMPARE(eventFields("event_id").count("47594"), 1);
    }

    // A failure holds through the news of the batch's own installs, and ends once the user changes what the
    // document lacks.
    void forgetsAFailureThatTheDocumentLeftBehind()
    {
        const QStringList files = startWithMissingFonts(3);
        // The failures come after the first font has arrived.
        for (const QString &file : files.mid(1))
            service().addFault(file, {{"status", 500}, {"delayMs", 1500}});
        press("Download all");
        ui::findElement("h1", "2 fonts are missing");
        ui::findElement(".error", "did not finish");
        EVENTUALLY_EQUAL(document()->drawnFamily("Face A"), "Face A");
        ui::findElement("button", "Try again");

        // Replacing Face C takes the count from 2 to 1 and turns "Try again" back into "Download
        // all". Undo below brings Face C back and the count to 2, but the old error must not
        // return with it.
        choose("Face C", "DejaVu Sans");
        press("Replace", card("Face C"));
        ui::findElement("h1", "1 font is missing");
        ui::findElement("button", "Download all");
        QVERIFY(!ui::pageText(ui::find(kPane)).contains("did not finish"));

        user::click(ui::find("UndoButton"));
        ui::findElement("h1", "2 fonts are missing");
        ui::findElement("button", "Download all");
        QVERIFY(!ui::pageText(ui::find(kPane)).contains("did not finish"));
        ui::screenshot("missing-failure-forgotten");
    }

    // An installed font cut in half by a bad disk, or with another face of its family copied over it, is
    // missing at the next start, and a download mends it, although the download's cached file is the same
    // file.
    void mendsADamagedFont_data()
    {
        // The rows serve phaseDamaged as well, so both processes know the same names and flags.
        QTest::addColumn<bool>("failsFirst");
        QTest::addColumn<bool>("otherFace");
        QTest::newRow("download all") << false << false;
        QTest::newRow("try again") << true << false;
        QTest::newRow("another face copied over") << false << true;
    }

    // Installs the font, quits, damages the file, and leaves the mending to phaseDamaged in a
    // second process. Back here, the service's count of requests and the file's bytes show the
    // result.
    void mendsADamagedFont()
    {
        // The row's name tells the second process which way to mend it.
        const QString fontFile = startWithMissingFonts(1).first();
        press("Download all");
        ui::findElement("h1", "No fonts are missing");
        const QString file = standin::FontTable::instance()->privateFontFile("Face A");
        const QByteArray whole = readFile(file);
        // The application has to end first, since the damage is to be noticed at a start.
        quit();
        QVERIFY(!whole.isEmpty());
        // The file is changed in place, and with it every link to it, such as a cached download.
        QFETCH(bool, otherFace);
        QFile damaged(file);
        // ReadWrite keeps the content on opening. WriteOnly would empty the file, and there would
        // be no first half to keep.
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        if (otherFace) {
            QVERIFY(damaged.resize(0));
            // This file still gives its family as Face A, so the name alone cannot show that it is
            // the wrong one.
            damaged.write(testfonts::withNames({{1, "Face A"}, {2, "Bold"}}, 700));
        } else {
            QVERIFY(damaged.resize(whole.size() / 2));
        }
        damaged.close();
        // Counted before the second process runs. A higher number afterwards proves that the font
        // was fetched again and not taken from a cached copy.
        const int requests = service().requests(fontFile).size();

        // The row's name follows the colon, as in "phaseDamaged:try again".
        QVERIFY(runPhase(QString("phaseDamaged:") + QTest::currentDataTag()));
        QVERIFY(service().requests(fontFile).size() > requests);
        QCOMPARE(readFile(file), whole);
    }

    void phaseDamaged_data() { mendsADamagedFont_data(); }

    // Opens the faces.html that the first process left in the profile, and expects its one font to
    // be missing again.
    void phaseDamaged()
    {
        QFETCH(bool, failsFirst);
        start("orb", profile().path("faces.html"));
        togglePane();
        ui::findElement("h1", "1 font is missing");
        if (failsFirst) {
            service().addFault("/files/fonts/", {{"status", 500}});
            press("Download all");
            ui::findElement(".error", "did not finish");
            // Cleared only after the error shows, so that "Try again" has a working service.
            service().clearFaults();
        }
        press(failsFirst ? "Try again" : "Download all");
        ui::findElement("h1", "No fonts are missing");
        EVENTUALLY_EQUAL(document()->drawnFamily("Face A"), "Face A");
        ui::screenshot(QString("missing-mended-") + QTest::currentDataTag());
    }

    void asksAGuestToSignInForAVipFont()
    {
        service().addFont("Harbour Antique", {{"vip", true}});
        start("orb", "report.html");
        togglePane();
        press("Download", card("Harbour Antique"));
        // Turning down the sign-in ends the download as a failure, and the card can be pressed
        // again. The second press leads to the same dialog, and after signing in the download goes
        // on by itself.
        user::click(ui::findText("Cancel", ui::find("signInDialog")));
        ui::findElement(".error", "did not finish");
        press("Download", card("Harbour Antique"));
        user::click(ui::find("signIn", ui::find("signInDialog")));
        EVENTUALLY_EQUAL(document()->drawnFamily("Harbour Antique"), "Harbour Antique");
    }

    void worksInTheModalDialog()
    {
        start();
        togglePane();
        press("Larger view");
        // A QPointer turns null when its widget is deleted, so the wait after closing can test for
        // that without touching a dead pointer.
        const QPointer<QWidget> dialog = ui::find(kModal);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        // QRect::center() rounds to whole pixels, so two centred windows can differ by one in each
        // direction.
        QVERIFY((dialog->geometry().center() - window()->geometry().center()).manhattanLength() <= 2);
        ui::findElement("img[src]", {}, dialog);
        ui::screenshot("missing-modal");
        // The pane behind the dialog lists the same card, so the search is kept to the dialog.
        press("Download", card("Lobster Two"), dialog);
        ui::findElement("h1", "1 font is missing", dialog);
        press("×", {}, dialog);
        EVENTUALLY(!dialog);

        // Looked up without the dialog: the pane has to follow a download that was made in the
        // larger view.
        ui::findElement("h1", "1 font is missing");
        press("Larger view");
        // Removing the downloaded font makes it missing again, so the count goes from 1 back to 2.
        press("Remove", "[data-downloaded='Lobster Two']", ui::find(kModal));
        ui::findElement("h1", "2 fonts are missing", ui::find(kModal));
        QVERIFY(document()->missingFonts().contains("Lobster Two"));
        user::press("Escape");
        EVENTUALLY(!ui::isShown(kModal));

        press("Font store");
        ui::find(kStore);
    }

    void barLeadsToTheStore()
    {
        start();
        user::click(ui::find("GetMissingFonts"));
        press("Download", card("Lobster Two"), ui::find(kStore));
        // Waits until the downloaded font's card has left the store, so that Dancing Script's is
        // the only one to choose in.
        EVENTUALLY_EQUAL(ui::evaluate("document.querySelectorAll('.card').length"), 1);
        choose("Dancing Script", "Liberation Serif");
        press("Replace", card("Dancing Script"));
        ui::findElement(".empty", "No fonts are missing");
        EVENTUALLY_EQUAL(document()->drawnFamily("Lobster Two"), "Lobster Two");
        EVENTUALLY(!ui::isShown("MissingFontsBar"));
    }

    void followsSkinAndLanguage()
    {
        // Options are read at the start, so they are set before it. Buttons are found by their
        // visible text, hence the Chinese labels from here on.
        options.language = "zh_CN";
        options.dark = true;
        start("orb", "report.html");
        togglePane();
        press("放大查看");
        ui::findElement("img[src]", {}, ui::find(kModal));
        ui::screenshot("missing-modal-dark");
        press("×", {}, ui::find(kModal));
        EVENTUALLY(!ui::isShown(kModal));
        ui::screenshot("missing-pane-dark");
        // No font can arrive at this rate in time, so the toast is still at 0 of 2 when it is
        // read.
        stall("/files/fonts/");
        signIn();
        press("后台下载");
        EVENTUALLY_EQUAL(toastText(), "正在下载字体（0/2）");
        ui::screenshot("missing-toast-dark");
    }

    // The tint follows the box and lasts only while the pane is open, though the choice itself is
    // kept. The box stays ticked at the end, which phaseStillHighlights relies on.
    void highlightsFromTheClassicPane()
    {
        startClassicPane("orb");
        QVERIFY(!isTinted());
        user::click(ui::findElement(".highlight"));
        EVENTUALLY(isTinted());
        ui::screenshot("classic-pane");
        togglePane();
        EVENTUALLY(!isTinted());
        quit();
        QVERIFY(runPhase("phaseStillHighlights"));
        QVERIFY(runPhase("phaseCannotHighlightSlides"));
    }

    // Nothing is clicked here: the box must come up ticked, and the tint with it, from the profile
    // alone.
    void phaseStillHighlights()
    {
        startClassicPane("orb");
        ui::findElement(".highlight:checked");
        EVENTUALLY(isTinted());
    }

    // Runs after the choice was stored as on, and the box must be disabled for slides all the
    // same.
    void phaseCannotHighlightSlides()
    {
        startClassicPane("sld");
        ui::findElement(".highlight:disabled");
    }

    void classicPaneFollowsTheDocument()
    {
        startClassicPane("orb", "minutes.html");
        ui::findElement(".badge", "Official document");
        ui::findElement(card("AR PL KaitiM GB"));
        window()->openFile(QFINDTESTDATA("../../../standin/samples/welcome.html"));
        // The new document's card is awaited before the check that the old badge is gone;
        // otherwise the text could still be the old page's.
        ui::findElement(card("Lobster Two"));
        QVERIFY(!ui::pageText().contains("Official document"));

        press("Replace all");
        // The dialog is closed before the next button in the pane is pressed.
        ui::find("MissFontDialog")->close();
        press("More fonts");
        ui::find(kStore);
    }

    void classicPaneOpensOnItsMissingView()
    {
        setRemote("69862", "loadNewMissFontWebWidget", false);
        start();
        VCommand *command = window()->commands()->command("TpOnlineFont");
        user::click(ui::find("ShowMissingFonts"));
        ui::findElement("a.current", "Missing fonts");
        // Opening from the bar must leave no caller behind on the command, or the plain trigger()
        // below would be taken for another click on the bar.
        QCOMPARE(command->property("_Caller_").toString(), "");
        QVERIFY(eventFields("from").contains("tabrec2_cjnull"));

        // Deleting the pane makes the command build a new one, so the view it opens on is not just
        // the one left showing.
        delete ui::find(kClassicPane);
        command->trigger();
        press("More fonts");
        press("Open in task pane", {}, ui::find(kStore));
        EVENTUALLY(!ui::isShown(kStore));
        // Coming from the store, the pane opens on all fonts and not on the missing ones.
        ui::findElement("a.current", "All fonts");
    }
};

// The class has Q_OBJECT in a source file, so moc's output is included here, after the full
// definition.
GLYPHORA_JOURNEY_MAIN(MissingFontsJourney)
#include "missingfontsjourney.moc"
