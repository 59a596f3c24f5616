/*
 * Tests the font dialog of the text, presentation and spreadsheet applications against a local
 * service: sections of the lists, preview, sign-in, download, cancelling and retrying. The helpers
 * at the top read and click combo box rows by position, as titles and buttons are rows of the list
 * and not widgets. Most tests go through openWithOnlineFonts(), which opens the dialog twice, and
 * then choose a font and press OK. Handlers for dialogs that come up during a click are registered
 * before that click.
 */
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vsettings.h"
#include "host/look/look.h"
#include "support/journey/journey.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace {

constexpr char kRecommendPath[] = "/deliver/meta/v1/rec";
constexpr char kSubsetPath[] = "/proxy/preview-font";
constexpr char kFontFiles[] = "/files/fonts/";
constexpr char kDownloadDialog[] = "VOlFontDownloadDlg";
constexpr char kOriginalFont[] = "Liberation Serif";

QComboBox *combo(const QString &name)
{
    return ui::find<QComboBox>(name);
}

QComboBox *latin()
{
    return combo("latinFontCombo");
}

bool isChoice(const QComboBox *box, int row)
{
    // Titles and button rows are in the model like fonts but are disabled, which is the one thing
    // that tells them apart here.
    return box->model()->index(row, 0).flags().testFlag(Qt::ItemIsEnabled);
}

// The rows that cannot be chosen: titles, and an empty text for a button.
QStringList titles(const QComboBox *box)
{
    QStringList texts;
    for (int row = 0; row < box->count(); ++row) {
        if (!isChoice(box, row))
            texts << box->itemText(row);
    }
    return texts;
}

// Collects the rows below a title up to the next row that cannot be chosen. With titles in rows 0
// and 3 the first section is rows 1 and 2.
QStringList section(const QComboBox *box, const QString &title)
{
    QStringList texts;
    // A missing title gives findText() -1, so row starts at 0 and the loop does not run: the
    // result is empty. Past the end of the list the index is invalid and has no flags, which ends
    // the loop as well.
    for (int row = box->findText(title) + 1; row > 0 && isChoice(box, row); ++row)
        texts << box->itemText(row);
    return texts;
}

// By key: Qt closes the list again when the release of a click comes after the double-click time, which is 0.
void openList(QComboBox *box)
{
    user::click(box);
    user::press("F4");
    ui::waitUntil([box] { return box->view()->isVisible(); }, "the list");
    user::hover(box->view()->viewport());
}

// Returns screen coordinates, for a list that is open.
QRect rowRect(const QComboBox *box, int row)
{
    QAbstractItemView *view = box->view();
    const QModelIndex index = box->model()->index(row, 0);
    // Scrolled first, because visualRect() depends on the current scroll position and a row out of
    // view could not be clicked.
    view->scrollTo(index);
    return view->visualRect(index).translated(view->viewport()->mapToGlobal(QPoint()));
}

void choose(QComboBox *box, const QString &text)
{
    openList(box);
    user::click(rowRect(box, box->findText(text)));
    // Waits for the list to close as well; otherwise the next click could still hit the popup.
    ui::waitUntil([=] { return box->currentText() == text && !box->view()->isVisible(); }, text);
}

// Needs an open list. The refresh button is part of the title row, so it is hit by position, 12
// pixels from the right edge.
void clickRefresh(const QComboBox *box)
{
    const QRect title = rowRect(box, box->findText("Online Fonts"));
    user::click(QPoint(title.right() - 12, title.center().y()));
}

void clickOk()
{
    user::click(ui::findText("OK", ui::find("VxShellDialog")));
}

QStringList previewedFamilies()
{
    // The label publishes the families it has drawn as a property; the tests compare these instead
    // of pixels.
    return ui::find("previewLabel")->property("drawnFamilies").toStringList();
}

QString labelText(const QString &name)
{
    return ui::find<QLabel>(name)->text();
}

QStringList privateFiles()
{
    // entryList() sorts by name, so tests can compare with a list in alphabetical order.
    return QDir(VOlFontPath::getPrivateFontPath()).entryList({"*.ttf"});
}

void waitForFailure()
{
    ui::waitUntil([] { return labelText("namesLabel") == "Download failed"; }, "the failure text");
}

void waitForProgress()
{
    // Any text other than "0%" counts, so this returns as soon as the first part of the file has
    // arrived.
    ui::waitUntil([] { return labelText("percentLabel") != "0%"; }, "some progress");
}

} // namespace

class FontDialogJourney : public Journey
{
    Q_OBJECT

    void startOnLine()
    {
        // Only the heading names a font, and only the heading is selected below, so the dialog
        // starts with exactly that font.
        const QString html = QString("<h1 style=\"font-family: '%1'\">Quick fox</h1><p>Lazy dog</p>");
        writeFile(profile().path("line.html"), html.arg(kOriginalFont).toUtf8());
        start("orb", profile().path("line.html"));
        QVERIFY(document()->selectText("Quick fox"));
    }

    void openDialog(const QString &entry = QStringLiteral("Font…"))
    {
        user::chooseMenu({"Format", entry});
        ui::find("VxShellDialog");
    }

    void closeDialog()
    {
        user::click(ui::findText("Cancel", ui::find("VxShellDialog")));
        EVENTUALLY(!ui::isShown("VxShellDialog"));
    }

    // The first opening only fills the cache.
    void openWithOnlineFonts(const QString &entry = QStringLiteral("Font…"))
    {
        openDialog(entry);
        // Nothing is cached yet, so the first opening shows no online fonts.
        QCOMPARE(section(latin(), "Online Fonts"), QStringList());
        const QString key = "glyphora/" + QCoreApplication::applicationName() + "/fontdlg/recommendlist";
        // The key in the settings tells that the reply has been stored. Reopening before that
        // could show an empty section again.
        EVENTUALLY(VCCPluginsSettings().contains(key));
        closeDialog();
        openDialog(entry);
    }

    QString chooseOnlineFont()
    {
        // Takes the second online font. value() gives an empty string instead of failing when
        // there are fewer than two.
        const QString name = section(latin(), "Online Fonts").value(1);
        choose(latin(), name);
        return name;
    }

    int recommendRequests()
    {
        const auto requests = service().requests(kRecommendPath);
        // The path serves other recommendations too; the body tells which requests came for this
        // list.
        return std::count_if(requests.begin(), requests.end(), [](const auto &request) {
            return request.body.contains("FONT_POPUP_RECOMMEND");
        });
    }

    // Says whether one reported event has this value in this field. The name is given without its
    // common prefix: "cardclick" style names are completed with "plume_font_".
    bool hasEvent(const QString &name, const QString &key, const QString &value)
    {
        const QList<QJsonObject> events = profile().events();
        return std::any_of(events.begin(), events.end(), [&](const QJsonObject &event) {
            return event["event"] == "plume_font_" + name && event["fields"][key] == value;
        });
    }

private slots:
    void listsHaveSectionsAndButtons()
    {
        startOnLine();
        openWithOnlineFonts();
        for (QComboBox *box : {combo("asianFontCombo"), latin()}) {
            // The empty text between "Online Fonts" and "Installed Fonts" is the button that opens
            // the store.
            QCOMPARE(titles(box), QStringList({"Theme Fonts", "Online Fonts", "", "Installed Fonts"}));
            QCOMPARE(section(box, "Online Fonts").size(), 5);
        }
        QCOMPARE(titles(combo("complexFontCombo")), QStringList{"Installed Fonts"});
        QCOMPARE(latin()->currentText(), kOriginalFont);
        QVERIFY(labelText("promptLabel").contains("TrueType"));
        ui::screenshot("dialog");

        const QStringList before = section(latin(), "Online Fonts");
        const QString chosen = chooseOnlineFont();
        openList(latin());
        user::hover(rowRect(latin(), latin()->findText(before[3])));
        ui::screenshot("list");
        clickRefresh(latin());
        const QStringList after = section(latin(), "Online Fonts");
        // A refresh must replace the fonts but keep the chosen one in its place. If before[1] was
        // chosen, after[1] must equal it and the rows 0, 2, 3 and 4 must all differ.
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after[i] == before[i], before[i] == chosen);
        QVERIFY(latin()->view()->isVisible());
        QCOMPARE(latin()->currentText(), chosen);

        // The store button has no text to search for, so it is found as the row just above
        // "Installed Fonts".
        user::click(rowRect(latin(), latin()->findText("Installed Fonts") - 1));
        EVENTUALLY(!ui::isShown("VxShellDialog"));
        QVERIFY(profile().log().contains("task-font:font"));
        ui::find("VOlFontWebpageWidget");
        ui::screenshot("store");
        // A font had been chosen in the list, but leaving through the store button must not apply
        // it.
        QCOMPARE(document()->currentFontFamily(), kOriginalFont);
        QVERIFY(hasEvent("window_listdisplay", "policy", "popular"));
        QVERIFY(hasEvent("window_carddisplay", "font_name", before.join(';')));
        QVERIFY(hasEvent("window_cardclick", "font_name", chosen));
        for (const char *button : {"more_font", "res_shop"}) {
            QVERIFY(hasEvent("window_buttondisplay", "button_name", button));
            QVERIFY(hasEvent("window_buttonclick", "button_name", button));
        }

        quit();
        // Starts the application again with the same profile. The count afterwards covers both
        // runs, so 1 means that the second run took its list from the cache.
        QVERIFY(runPhase("phaseSameDay"));
        QCOMPARE(recommendRequests(), 1);
    }

    // Run by listsHaveSectionsAndButtons() as a second start. It opens the dialog directly,
    // without openWithOnlineFonts(), because the five online fonts must be there at the first
    // opening.
    void phaseSameDay()
    {
        start();
        look::setDark(true);
        openDialog();
        const QStringList online = section(latin(), "Online Fonts");
        QCOMPARE(online.size(), 5);
        chooseOnlineFont();
        openList(latin());
        user::hover(rowRect(latin(), latin()->findText(online[3])));
        ui::screenshot("list-dark");
        user::press("Escape");
        closeDialog();
    }

    void cloudFontIsPreviewedDownloadedAndApplied()
    {
        startOnLine();
        openWithOnlineFonts();
        const QString font = chooseOnlineFont();
        // value(1) is empty while fewer than two families have been drawn, so the wait simply goes
        // on until the preview has its font.
        EVENTUALLY_EQUAL(previewedFamilies().value(1), font);
        QCOMPARE(QDir(VOlFontPath::getFontCachePath() + "custom_subset").entryList(QDir::Files).size(), 1);
        QVERIFY(labelText("promptLabel").contains("fontdlg-login-link"));
        QVERIFY(!isInstalled(font));
        ui::screenshot("preview");

        QWidget *prompt = ui::find("promptLabel");
        // The link is part of the label's text and no widget of its own, so the click is aimed by
        // measuring the opening words in the label's font.
        user::click(
            {prompt, QPoint(prompt->fontMetrics().horizontalAdvance("This is a Plume font, which"), 8)});
        ui::find("signInDialog");
        user::press("Escape");
        EVENTUALLY(!ui::isShown("signInDialog"));
        // Signed out, OK leads to the sign-in dialog and not to a download. That no font file has
        // been requested is checked before the second OK.
        clickOk();
        user::click(ui::find("signIn"));
        EVENTUALLY(labelText("promptLabel").contains("after downloaded"));
        EVENTUALLY(!ui::isShown("signInDialog"));
        QCOMPARE(service().requests(kFontFiles).size(), 0);

        clickOk();
        EVENTUALLY(!ui::isShown("VxShellDialog"));
        QCOMPARE(privateFiles(), QStringList{font + ".ttf"});
        QCOMPARE(document()->currentFontFamily(), font);
        // The current family is just the name in the document; this asks which font the text is
        // really drawn with, so a substitute would show.
        QCOMPARE(document()->drawnFamily(font), font);
        QVERIFY(hasEvent("commonality_used", "from", "window"));

        // On the next opening the font must have moved: it is among the recent and the installed
        // fonts and no longer offered online.
        openDialog();
        QCOMPARE(section(latin(), "Recent Fonts"), QStringList{font});
        QVERIFY(section(latin(), "Installed Fonts").contains(font));
        QVERIFY(!section(latin(), "Online Fonts").contains(font));
        closeDialog();
    }

    void failedDownloadIsRetried()
    {
        startOnLine();
        signIn();
        openWithOnlineFonts();
        const QString font = chooseOnlineFont();
        // Stopped after the choice and before OK, so that the list is complete and just the
        // download fails.
        service().stop();
        // Registered before clickOk(), whose click brings the dialog up. The service is started
        // inside the handler, after the failure has shown and before the retry is clicked.
        ui::whenShown(kDownloadDialog, [](QWidget *) {
            waitForFailure();
            ui::screenshot("failed");
            service().start();
            user::click(ui::find("tipsLabel"));
            ui::waitUntil([] { return !ui::isShown(kDownloadDialog); }, "the end of the download");
        });
        clickOk();
        EVENTUALLY_EQUAL(document()->currentFontFamily(), font);
        QVERIFY(hasEvent("window_buttonclick", "button_name", "retry"));
    }

    void cancelledDownloadChangesNothing()
    {
        startOnLine();
        look::setDark(true);
        signIn();
        openWithOnlineFonts();
        const QString font = chooseOnlineFont();
        // The rate is a thirtieth of the file per second: a file of 60000 bytes comes at 2000
        // bytes per second and takes about 30 seconds, long enough to see progress and cancel.
        service().addFault(kFontFiles, {{"bytesPerSecond", service().font(font)["file_size"].toInt() / 30}});
        // Without the flag the wait below could pass before the download dialog had appeared at
        // all.
        bool cancelled = false;
        ui::whenShown(kDownloadDialog, [&](QWidget *dialog) {
            waitForProgress();
            ui::screenshot("downloading-dark");
            user::click(ui::find("VPlumeDialogCloseButton", dialog));
            cancelled = true;
        });
        clickOk();
        EVENTUALLY(cancelled && !ui::isShown(kDownloadDialog));
        QCOMPARE(latin()->currentText(), font);
        QCOMPARE(document()->currentFontFamily(), kOriginalFont);
        QCOMPARE(privateFiles(), QStringList());
        closeDialog();
    }

    void fontStyleDownloadsWhatIsMissing()
    {
        setRemote("70356", "IsEnableMenuListV2", false);
        // Names known to the service, used at the end to tell cloud fonts from the other rows of
        // the font box.
        QStringList catalogue;
        for (const QJsonObject &font : service().fonts())
            catalogue << font["name"].toString();
        startOnLine();
        signIn();
        user::chooseMenu({"Format", "Apply Font Style", "Classic"});
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Vollkorn");
        QCOMPARE(document()->usedFonts(), QStringList({"Vollkorn", "Lato"}));

        // Slow enough for the progress to be seen and Escape to be pressed before the file is
        // complete.
        service().addFault(kFontFiles, {{"bytesPerSecond", 5000}});
        user::chooseMenu({"Format", "Apply Font Style", "Rounded"});
        waitForProgress();
        user::press("Escape");
        EVENTUALLY(!ui::isShown(kDownloadDialog));
        // Only the two files of the first style are there; the cancelled download has left no part
        // of a file under a ".ttf" name.
        QCOMPARE(privateFiles(), QStringList({"Lato.ttf", "Vollkorn.ttf"}));
        QCOMPARE(document()->currentFontFamily(), "Vollkorn");

        service().clearFaults();
        // The cancelled attempt has requested a font file too; the count below must start from
        // zero.
        service().clearRequests();
        user::chooseMenu({"Format", "Apply Font Style", "Rounded"});
        EVENTUALLY_EQUAL(document()->usedFonts(), QStringList({"Comfortaa", "Lato"}));
        QCOMPARE(document()->missingFonts(), QStringList());
        // The style needs Comfortaa and Lato, but Lato came with the first style, so one file is
        // fetched.
        QCOMPARE(service().requests(kFontFiles).size(), 1);

        service().stop();
        QString message;
        ui::whenShown("QMessageBox", [&](QWidget *box) {
            // Copied inside the handler, because the box is gone once OK has been clicked.
            message = box->property("text").toString();
            user::click(ui::findText("OK", box));
        });
        user::chooseMenu({"Format", "Apply Font Style", "Handwritten"});
        EVENTUALLY(message.contains("network abnormalities") && !ui::isShown("QMessageBox"));
        service().start();
        QWidget *popup = openFontBox();
        QString cloudFont;
        ui::waitUntil(
            [&] {
                // The rows are read again on each try, since the cloud fonts may arrive after the
                // box has opened. A row counts if the service offers it and it is not installed
                // yet, which rules out titles and system fonts.
                for (const QString &text : ui::rowTexts(popup)) {
                    if (!isInstalled(text) && catalogue.contains(text))
                        cloudFont = text;
                }
                return !cloudFont.isEmpty();
            },
            "a cloud font");
        user::click(ui::findRow(cloudFont, popup));
        EVENTUALLY(isInstalled(cloudFont));
    }

    void presentationHasItsOwnLabelsAndNoSubsets()
    {
        start("sld");
        openWithOnlineFonts();
        QCOMPARE(section(latin(), "Theme Fonts"), QStringList({"+Heading", "+Body"}));
        const QStringList before = section(latin(), "Online Fonts");
        chooseOnlineFont();
        openList(latin());
        clickRefresh(latin());
        // Unlike the text application's test, this one asks just for some change in the section.
        QVERIFY(section(latin(), "Online Fonts") != before);
        ui::screenshot("presentation");
        user::press("Escape");
        closeDialog();
        // A font was chosen above, which in the text application fetches a subset for the preview;
        // here none may be requested.
        QCOMPARE(service().requests(kSubsetPath).size(), 0);
    }

    void spreadsheetGetsListsOnlyInTheCustomDialog()
    {
        start("tbl");
        signIn();
        // This menu entry opens the dialog with four boxes, for heading and body fonts. The plain
        // font dialog, opened at the end, must have no titles.
        openWithOnlineFonts("Theme Fonts…");
        for (const char *name :
             {"asianFontCombo", "latinFontCombo", "minorAsianFontComboBox", "minorLatinFontComboBox"})
            QCOMPARE(titles(combo(name)), QStringList({"Online Fonts", "Installed Fonts"}));
        QComboBox *body = combo("minorLatinFontComboBox");
        const QString font = section(body, "Online Fonts").first();
        // Only the body font is changed, and OK has to download it before the dialog closes.
        choose(body, font);
        ui::screenshot("custom");
        clickOk();
        EVENTUALLY(!ui::isShown("VxShellDialog"));
        QVERIFY(isInstalled(font));

        openDialog();
        QCOMPARE(titles(latin()), QStringList());
        // Replaces the text in the box that has the focus. The name is typed incompletely, "DejaVu
        // Sans Mo", and must still be applied as "DejaVu Sans Mono".
        user::press("Ctrl+A");
        user::type("DejaVu Sans Mo");
        clickOk();
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "DejaVu Sans Mono");
    }
};

GLYPHORA_JOURNEY_MAIN(FontDialogJourney)
#include "fontdialogjourney.moc"
