/*
 * Runs font searches from the search box of the menu list and from the edit field of a font box,
 * whose results go by one widget name and so share one set of helpers. startWithManyMatches()
 * gives the machine and the service more matching fonts than a first answer shows; the tests then
 * enter text and go through the rows by mouse, wheel or keys. Several stop the service in between
 * to see failure and retry. Logged events are compared by search id or closing reason.
 */
#include "support/journey/journey.h"

#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vxview.h"
#include "support/loggedevents.h"
#include "support/testfonts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

constexpr char kPage[] = "VOlFontSearchNativeWidget";
constexpr char kCompleterPopup[] = "VOlfCompleterListView";
// It has the digits that the names need.
constexpr char kFace[] = "Lato-Black.ttf";
// More than the ten rows that a folded block of local fonts shows, so there is something to
// unfold.
constexpr int kLocalCount = 13;
constexpr int kCloudCount = 85;
// The 85 cloud fonts come as 40 + 40 + 5, so the list has to load more twice.
constexpr int kPageSize = 40;

// Pads to two digits: 7 gives "Quill Home 07". Of the cloud fonts, 30 to 39 then contain "Sky 3",
// while number 3 is "Sky 03".
QString numbered(const QString &name, int number)
{
    return QString("%1 %2").arg(name).arg(number, 2, 10, QChar('0'));
}

// In one edit, so that no search for a part of the text comes first, however slow the machine is.
void enter(const QString &text)
{
    // Replaces the clipboard and pastes wherever the caret is, so the callers put the focus into
    // the right field first.
    QGuiApplication::clipboard()->setText(text);
    user::press("Ctrl+V");
}

VGalleryView *results()
{
    return ui::find<VGalleryView>("VGalleryView", ui::find(kPage));
}

// Matches a part of the row's text with regard to case, so "(" picks the headings with their
// counts.
QStringList rowsWith(const QString &part)
{
    return ui::rowTexts(ui::find(kPage)).filter(part);
}

// Callers look the row up anew, because loading a page moves the end of the list. The model must
// not be empty.
ui::Row lastRow()
{
    VGalleryView *view = results();
    return {view, view->model()->element(view->model()->count() - 1)};
}

bool offersRetry()
{
    // Being clickable is asked for too, so that a row of this class in another state does not pass
    // as an offer to retry.
    return lastRow().item->inherits("VOlfRetryableModelItem") && lastRow().item->isClickable();
}

QString hoveredText()
{
    const VGalleryAbstractModel *model = results()->model();
    return model->hoveredIndex() < 0 ? QString() : model->element(model->hoveredIndex())->text();
}

void scrollToEnd()
{
    user::scroll(results(), 20);
}

void clickLinkOf(const QString &title)
{
    const QRect row = ui::findRow(title, ui::find(kPage)).rect();
    // repaint() draws at once, so the heading has been painted in its present place before the
    // click. The link is hit 14 pixels in from the right edge.
    results()->repaint();
    user::click(QPoint(row.right() - 14, row.center().y()));
}

} // namespace

// Searching from the menu list and from the font box's own edit field.
class SearchJourney : public Journey
{
    Q_OBJECT

    void startWithManyMatches()
    {
        for (int number = 1; number <= kLocalCount; ++number)
            profile().addSystemFont(numbered("Quill Home", number), kFace);
        for (int number = 1; number <= kCloudCount; ++number)
            testfonts::write(service().fontsFolder(), numbered("Quill Sky", number), kFace);
        // The fonts were written straight into the service's folder, so it has to be told to read
        // the folder again.
        service().rescan();
        profile().addSystemFont("楷体", "SmileySans-Oblique.ttf");
        start();
        vrt::vcc::flushWrite("zedadedor/plugins/glyphora/v2/guidebubble", false);
        signIn();
    }

    void searchInDropDown(const QString &text)
    {
        auto *edit = ui::find<QLineEdit>("QLineEdit", ui::find("SearchLineEdit", openFontBox()));
        // The paste goes to the widget with the focus, and would miss the box if it came sooner.
        ui::waitUntil([edit] { return edit->hasFocus(); }, "the caret in the search box");
        enter(text);
    }

    void typeIntoFontBox(const QString &text)
    {
        user::click(fontBox()->lineEdit());
        user::press("Ctrl+A");
        enter(text);
    }

private slots:
    void expandsAndPagesThroughAnOutage()
    {
        startWithManyMatches();
        searchInDropDown("quill");
        EVENTUALLY_EQUAL(rowsWith(" Font ("), QStringList({"Local Font (13)", "Cloud Font (85)"}));
        QCOMPARE(rowsWith("Home").size(), 10);
        ui::screenshot("search-results");
        clickLinkOf("Local Font (13)");
        EVENTUALLY_EQUAL(rowsWith("Home").size(), kLocalCount);
        clickLinkOf("Local Font (13)");
        EVENTUALLY_EQUAL(rowsWith("Home").size(), 10);

        service().stop();
        // The comma expression scrolls again on every try, since one scroll may come before the
        // failed row is there.
        EVENTUALLY((scrollToEnd(), offersRetry()));
        scrollToEnd();
        ui::screenshot("search-page-failed");
        // The forty rows of the first page survive the failure, and the click on the last row goes
        // on from there.
        QCOMPARE(rowsWith("Sky").size(), kPageSize);
        service().start();
        user::click(lastRow());
        EVENTUALLY(rowsWith("Sky").size() > kPageSize);
        EVENTUALLY((scrollToEnd(), rowsWith("Sky").size() == kCloudCount));

        // Emptying the box leaves the results for the menu list, which also ends the stay that
        // event 47122 reports.
        user::press("Ctrl+A");
        user::press("Backspace");
        EVENTUALLY(ui::isShown("VOlfMenuListView"));
        QCOMPARE(eventsOf("47122").last().value("close_method"), "back_homepage");
    }

    void recoversAndRecommendsWhereNothingMatches()
    {
        options.dark = true;
        startWithManyMatches();
        service().stop();
        searchInDropDown("zzzz");
        QWidget *retry = ui::find("VLiteButton", ui::find("VOlfLoadingStatusWidget_Failed", ui::find(kPage)));
        ui::screenshot("search-failed-dark");
        service().start();
        user::click(retry);
        EVENTUALLY_EQUAL(rowsWith("("), QStringList({"Match Result (0)", "Recommend Font (8)"}));
        ui::screenshot("search-nothing-dark");
    }

    void findsInstalledFontsByPinyinWhileOffline()
    {
        startWithManyMatches();
        service().stop();
        searchInDropDown("kaiti");
        // The outage takes away the cloud part alone: the font on the machine is found by its
        // pinyin, and the retry row stands at the end.
        EVENTUALLY(rowsWith("楷体").size() == 1 && offersRetry());
        ui::screenshot("search-cloud-failed");

        service().start();
        results()->repaint();
        const QRect block = lastRow().rect();
        user::click(block);
        // A click in the middle of the block must not start the retry; the spot that does lies 192
        // pixels below the top.
        QVERIFY(offersRetry());
        user::click(QPoint(block.center().x(), block.top() + 192));
        EVENTUALLY(!rowsWith("Cloud Font (").isEmpty());
    }

    void keysWalkToACloudFontAndApplyIt()
    {
        startWithManyMatches();
        user::press("Ctrl+A");
        searchInDropDown("quill");
        EVENTUALLY_EQUAL(rowsWith("Sky").size(), kPageSize);
        // Ten local rows come first, so the eleventh step lands on the first cloud font; the
        // headings are passed over.
        for (int step = 0; step < 11; ++step)
            user::press("Down");
        EVENTUALLY_EQUAL(hoveredText(), rowsWith("Sky").first());
        user::press("Up");
        EVENTUALLY_EQUAL(hoveredText(), rowsWith("Home").last());
        // From the last local row thirty steps lead to the thirtieth cloud font, still within the
        // first page of forty but far enough down to scroll.
        for (int step = 0; step < 30; ++step)
            user::press("Down");
        EVENTUALLY(results()->viewPort() > 0);
        const QString chosen = hoveredText();
        user::press("Return");
        EVENTUALLY_EQUAL(document()->currentFontFamily(), chosen);

        // A download leaves the drop-down open; choosing the font once it is there closes it.
        user::press("Return");
        EVENTUALLY_EQUAL(eventsOf("47122").size(), 1);
        const QJsonObject stay = eventsOf("47122").first();
        QCOMPARE(stay["close_method"], "select_font");
        // Events of one search carry one id, which ties them to the stay that has just ended.
        for (const char *id : {"47065", "47121", "47123", "47124", "47125", "47127"})
            QCOMPARE(eventsOf(id).last().value("search_id"), stay["search_id"]);
    }

    void nextSearchReplacesTheLastOne()
    {
        startWithManyMatches();
        searchInDropDown("quill home 07");
        ui::findRow("Quill Home 07", ui::find(kPage));
        user::press("Escape");
        ui::waitUntil([] { return !ui::isShown("VOlfMenuListWidget"); }, "the list to close");

        auto *edit = ui::find<QLineEdit>("QLineEdit", ui::find("SearchLineEdit", openFontBox()));
        ui::waitUntil([edit] { return edit->hasFocus(); }, "the caret in the search box");
        // The old text is back but selected, so typing replaces it instead of adding to it.
        QCOMPARE(edit->text(), "quill home 07");
        user::type("quill home 03");
        QCOMPARE(edit->text(), "quill home 03");
        ui::findRow("Quill Home 03", ui::find(kPage));
    }

    void fontBoxSearchesAsOneTypes()
    {
        startWithManyMatches();
        user::press("Ctrl+A");
        typeIntoFontBox("q");
        QCOMPARE(ui::find(kCompleterPopup)->width(), 290);
        user::press("Backspace");
        EVENTUALLY(!ui::isShown(kCompleterPopup));

        user::type("quill");
        EVENTUALLY(ui::find(kCompleterPopup)->height() >= 600);
        ui::screenshot("completer-long");
        user::type(" home 07");
        EVENTUALLY_EQUAL(rowsWith("("), QStringList({"Local Font (1)", "Recommend Font (8)"}));
        EVENTUALLY(ui::find(kCompleterPopup)->height() < 400);
        ui::screenshot("completer-short");
        user::click(ui::findRow("Quill Home 07", ui::find(kPage)));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quill Home 07");
        EVENTUALLY(!ui::isShown(kCompleterPopup));
        EVENTUALLY(document()->widget()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(eventsOf("47133").last().value("search_id"), eventsOf("47138").last().value("search_id"));

        // Without results to walk through, the arrow keys leave the text alone.
        service().stop();
        typeIntoFontBox("zzzz");
        QWidget *failed = ui::find("VOlfLoadingStatusWidget_Failed", ui::find(kCompleterPopup));
        // The popup must grow again after the short list, so that the failure message is not cut
        // off.
        EVENTUALLY(failed->height() >= failed->sizeHint().height());
        user::press("Down");
        QCOMPARE(fontBox()->lineEdit()->text(), "zzzz");
        ui::screenshot("completer-failed");
    }

    void miniToolBarSearchesRightToLeftInChinese()
    {
        options.rightToLeft = true;
        options.language = "zh_CN";
        startWithManyMatches();
        user::press("Ctrl+A");
        typeIntoFontBox("quill");
        ui::findRow("本地字体 (13)", ui::find(kPage));
        ui::screenshot("completer-right-to-left");
        user::press("Escape");
        EVENTUALLY(!ui::isShown(kCompleterPopup));
        QCOMPARE(eventsOf("47133").last().value("close_method"), "press_esc");

        user::rightClick(document()->widget());
        // The right click brings up a second font box, whose results go by the same widget name,
        // so the first popup has to be closed before.
        user::click(ui::find<VxGalleryFontComboBox>("MiniFontBox")->lineEdit());
        user::press("Ctrl+A");
        enter("home 03");
        ui::findRow("Quill Home 03", ui::find(kPage));
        ui::screenshot("completer-mini");
        user::press("Down");
        user::press("Return");
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quill Home 03");
    }

    void fontBoxDownloadsACloudFont()
    {
        startWithManyMatches();
        user::press("Ctrl+A");
        typeIntoFontBox("sky 3");
        const ui::Row row = ui::findRow("Quill Sky 31", ui::find(kPage));
        user::hover(row);
        ui::find("VOlFontPreviewWidget");
        ui::screenshot("completer-card");
        user::click(row);
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quill Sky 31");
        ui::screenshot("completer-downloaded");

        // The card takes clicks although the results hold the mouse.
        signOut();
        typeIntoFontBox("sky 2");
        user::hover(ui::findRow("Quill Sky 21", ui::find(kPage)));
        user::click(ui::findText("Go to login"));
        ui::find("signInDialog");
    }
};

GLYPHORA_JOURNEY_MAIN(SearchJourney)
#include "searchjourney.moc"
