/*
 * Applies bullets, text box styles and word art from web pages shown in a drop-down, a popup panel
 * and a docked pane, in the writer, the spreadsheet and the presentation. Helpers open one of
 * these places and wait for its first tile, then choose() clicks a tile by its id. The slots check
 * the effect in the document's bullets, shape look and undo stack, and use the service's recorded
 * requests to tell a download from a reuse.
 */
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxapplication.h"
#include "host/documents/bullets.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"
#include "support/journey/journey.h"

#include <QSignalSpy>

namespace {

constexpr char kDropDown[] = "VOnlineBulletMenuWidget";
constexpr char kPane[] = "VxPlumeTextTaskPane";
constexpr char kPopup[] = "VCefPopupWidgetExTr";
constexpr char kFiles[] = "/files/text/";

void choose(const QString &id, const QObject *within = nullptr)
{
    user::click(ui::findElement(QString(".tile[data-id='%1']").arg(id), {}, within));
}

// choose() returns right after its click, so this is how a slot learns that the style has been
// applied and its tile marked as current.
void waitForMark(const QString &id)
{
    ui::findElement(QString(".tile.current[data-id='%1']").arg(id));
}

QWidget *openBullets()
{
    user::click(ui::find("InsertOnlineBulletButton"));
    ui::findElement(".tile", {}, ui::find(kDropDown));
    return ui::find(kDropDown);
}

QWidget *openPanel()
{
    user::click(ui::find("ShapeButton"));
    ui::findElement(".tile", {}, ui::find(kPopup));
    // The pane's class also occurs outside the popup, docked in the window, so the search is
    // limited to the popup.
    return ui::find(kPane, ui::find(kPopup));
}

// The bar hides when the download ends, and keeps its value.
bool hasShownProgress(const QString &id)
{
    return ui::evaluate(QString("document.querySelector(`[data-id='%1'] progress`).value").arg(id)).toInt()
           > 0;
}

void closePopup()
{
    user::press("Escape");
    ui::waitUntil([] { return !ui::isShown(kPopup); }, "the popup to close");
}

} // namespace

class TextResourceJourney : public Journey
{
    Q_OBJECT

    int bulletCount() const
    {
        // Counts the colons in the saved form of the current text area, taking one for each
        // bulleted paragraph.
        return bullets::save(document()->content()->currentArea()->document()).count(':');
    }

    TextShape::Look look() const { return document()->content()->currentShape()->look(); }
    QString record(const QString &type) const
    {
        // The shape's description holds a JSON object written as hex digits. An empty description
        // or an absent key gives an empty string, which is how the word art slot sees that undo
        // has removed its record.
        return QJsonDocument::fromJson(QByteArray::fromHex(look().description.toLatin1()))[type].toString();
    }

private slots:
    void bulletsInTheWriter()
    {
        start();
        document()->selectText("The quick brown");
        // Extends the selection into the next paragraph, which is why one choice yields two
        // bullets.
        user::press("Shift+Down");
        QPointer<QWidget> page = openBullets();
        choose("star");
        EVENTUALLY_EQUAL(bulletCount(), 2);
        EVENTUALLY(!ui::isShown(kPopup));
        QVERIFY(QFile::exists(vrt::dirs::officeHome() + "/templates/plumeresourceshop/bullet/star/star.svg"));
        user::click(ui::find("UndoButton"));
        EVENTUALLY_EQUAL(bulletCount(), 0);

        service().clearRequests();
        // The closed page is kept and must come back as the same widget. That is also why the
        // tile's progress value from the first download is still there.
        QCOMPARE(openBullets(), page);
        ui::screenshot("bullets-reopened");
        EVENTUALLY(hasShownProgress("star"));
        choose("star");
        EVENTUALLY_EQUAL(bulletCount(), 2);
        EVENTUALLY(!page->window()->parent());
        // The requests were cleared after the first use, so applying the star again must have
        // fetched neither its file nor anything under /addons/.
        QVERIFY(service().requests(kFiles).isEmpty() && service().requests("/addons/").isEmpty());

        user::chooseMenu({"Simulate", "Low Memory"});
        // Low memory makes the program give up the page it kept, which turns the QPointer null;
        // the next opening creates a new one.
        EVENTUALLY(!page);
        VCCPluginsSettings().setValue("webwidget/backroundinterval", 2000);
        page = openBullets();
        user::click(ui::findElement("button", "More"));
        QWidget *pane = ui::find(kPane);
        EVENTUALLY(!page);

        document()->selectText("Select some words");
        choose("tick", pane);
        // Two bullets remain from the star, and the tick adds a third in the newly selected text.
        EVENTUALLY_EQUAL(bulletCount(), 3);
        ui::screenshot("bullets-pane");

        service().clearRequests();
        openBullets();
        // With no kept page left to show, opening the drop-down asks for the list again, and just
        // once.
        QCOMPARE(service().requests("/textresources").size(), 1);
    }

    void bulletsFailInTheSpreadsheet()
    {
        options.dark = true;
        options.language = "zh_CN";
        start("tbl");
        openBullets();
        choose("gem");
        ui::findElement(".tile.failed[title*='无法在此处插入']");
        ui::screenshot("bullets-sheet");
        // A refused bullet must not leave an undo step behind.
        QCOMPARE(document()->undoStack()->count(), 0);
        closePopup();

        document()->selectText("Fiction is still");
        openPanel();
        choose("night");
        waitForMark("night");
        ui::screenshot("panel-dark");
    }

    void wordArtAndFloatingPanels()
    {
        start();
        signIn();
        document()->selectText("This is a text box");
        // Opening the panel must also make the application emit refreshed, exactly once.
        QSignalSpy legacyCommandRan(VxApplication::instance(), &VxApplication::refreshed);
        QCOMPARE(openPanel()->size(), QSize(444, 472));
        QCOMPARE(legacyCommandRan.size(), 1);
        choose("note");
        waitForMark("note");
        QCOMPARE(look().fill, QColor("#fff6d6"));
        ui::screenshot("panel-text-box");
        closePopup();

        user::click(ui::find("TpPlumeWordArtTab"));
        service().addFault("/files/fonts/", {{"status", 500}});
        choose("brush");
        ui::findElement(".tile.failed[title*='download failed']");
        // The one step is the "note" style applied earlier. The word art whose font failed to
        // download must not add a second.
        QCOMPARE(document()->undoStack()->count(), 1);

        service().clearFaults();
        choose("brush");
        waitForMark("brush");
        QVERIFY(hasShownProgress("brush"));
        EVENTUALLY(glyphFamilies().contains("Kaushan Script"));
        QCOMPARE(record("wordart"), "brush");
        ui::screenshot("word-art-pane");

        user::click(ui::find("UndoButton"));
        // Undo has to take back both the record in the shape and the font its glyphs are drawn
        // with.
        EVENTUALLY(record("wordart").isEmpty() && !glyphFamilies().contains("Kaushan Script"));
        service().clearRequests();
        choose("brush");
        EVENTUALLY_EQUAL(record("wordart"), "brush");
        // The font and files fetched before the undo must be reused, so nothing under /files/ is
        // requested.
        QVERIFY(service().requests("/files/").isEmpty());
        // The button's position is noted while the pane is docked, as closing the pane should
        // shift it to the right.
        const int besidePane = ui::find("ShapeButton")->x();
        user::click(ui::find("TaskPaneClose"));
        EVENTUALLY(ui::find("ShapeButton")->x() > besidePane);

        QCOMPARE(openPanel()->size(), QSize(444, 340));
        choose("poster");
        waitForMark("poster");
        ui::screenshot("panel-word-art");
        closePopup();

        window()->resize(window()->width(), 600);
        EVENTUALLY_EQUAL(window()->height(), 600);
        user::chooseTab("Text Tools");
        user::click(ui::find("FzTextBoxButton"));
        // The panel must keep its full height of 340 even though the window is now only 600 high.
        EVENTUALLY_EQUAL(ui::find(kPane)->size(), QSize(444, 340));
    }

    void superTextBoxInThePresentation()
    {
        start("sld");
        document()->selectText("A hand press");
        openBullets();
        choose("arrow");
        EVENTUALLY_EQUAL(bulletCount(), 1);
        EVENTUALLY(!ui::isShown(kPopup));
        user::click(ui::find("UndoButton"));
        EVENTUALLY_EQUAL(bulletCount(), 0);
        openPanel();
        choose("mint");
        waitForMark("mint");
        closePopup();

        user::click(ui::find("TpPlumeTextBoxTab"));
        ui::findElement("a.current", "Text boxes");
        QVERIFY(ui::evaluate("location.pathname").toString().endsWith("/textbox-v2"));
        user::click(ui::findElement("a", "Paragraph icons"));
        choose("spark");
        waitForMark("spark");
        ui::screenshot("super-text-box");

        document()->selectText("How it began");
        ui::findElement("a.current", "AI suggestions");
        // Each pass withholds one of the two consents while the other stays granted, so either one
        // alone must be enough to refuse.
        for (const char *withheld : {"Certified", "ProtocolAccepted"}) {
            setRemote("assistant", withheld, false);
            // Empties the heading, since the text left by the first pass would otherwise satisfy
            // the wait in the second.
            ui::evaluate("document.querySelector('h2').textContent = ''");
            user::click(ui::findElement("button", "Suggest styles"));
            ui::findElement("h2", "AI is not available");
            setRemote("assistant", withheld, true);
        }
        ui::screenshot("super-text-box-refused");
        user::click(ui::findElement("button", "Suggest styles"));
        ui::findElement("p", "Suggested for a headline");
        choose("ember");
        // Choosing a suggestion switches the pane from the suggestions to the text boxes.
        ui::findElement("a.current", "Text boxes");
        ui::screenshot("super-text-box-styled");
        document()->selectText("A hand press");
        // Going back to the earlier text must bring back the view last used with it, not the one
        // just shown for the headline.
        ui::findElement("a.current", "Paragraph icons");
    }
};

GLYPHORA_JOURNEY_MAIN(TextResourceJourney)
#include "textresourcejourney.moc"
