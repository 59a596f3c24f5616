/*
 * Takes each row of kPages through two tests: one where its list arrives with unusable contents,
 * one where the list does not arrive in time. openPageWith() sets the fault on the row's route
 * before the row's opener runs, so the first list the page asks for already meets it. Both tests
 * then wait for the failure, clear the fault, press the retry button and look for the row's
 * selector, which only a good reply brings up. The row travels through the test data as an index
 * into kPages.
 */
#include "faultjourney.h"

namespace {

constexpr char kCatalogue[] = "/catalogue";
constexpr char kResources[] = "/textresources";
// Valid JSON with an "ok" result, so a check of the status alone lets it through. The entries are
// what is wrong: a number, a null, and an object whose id is an array and whose resType is an
// object.
constexpr char kListOfWrongTypes[] = R"({"result": "ok", "data": [7, null, {"id": [], "resType": {}}]})";

void openMissingFontsInStore()
{
    openStore();
    user::click(ui::findElement("a", "Missing fonts"));
    ui::findElement("a.current", "Missing fonts");
}

void openMissingFontsPane()
{
    user::click(ui::find("TpOnlineFontTab"));
}

void openWordArtPane()
{
    user::click(ui::find("TpPlumeWordArtTab"));
}

void openBullets()
{
    user::click(ui::find("InsertOnlineBulletButton"));
}

void searchInClassicDropDown()
{
    user::click(ui::find("QLineEdit", ui::find("VLiteLineEditor", ui::find("VxMenuWidgetContainer"))));
    user::type("lobster");
    user::press("Return");
}

const struct Page
{
    const char *name;
    void (*open)();
    const char *route;
    const char *failure;
    // What only a good reply puts on the page.
    const char *selector;
} kPages[] = {
    {"store", openStore, kCatalogue, "could not be loaded", ".card[data-font='Cabin']"},
    {"store-missing", openMissingFontsInStore, kCatalogue, "could not be loaded", ".card button.tinted"},
    {"missing", openMissingFontsPane, kCatalogue, "could not be loaded", ".card button.tinted"},
    {"search", searchInClassicDropDown, kCatalogue, "could not be loaded", "[data-kind=cloud]"},
    {"wordart", openWordArtPane, kResources, "cannot be reached", ".tile"},
    {"bullets", openBullets, kResources, "cannot be reached", ".tile"},
};

// Longer than any page waits for a list.
constexpr int kStalledMs = 60000;

// The button is marked, so that the one of the next failure can be told from it.
void tryAgain()
{
    // The rectangle is taken before the marking, because the selector no longer matches the button
    // afterwards. The click then needs only the position.
    const QRect button = ui::findElement("button:not([data-used])", "Try again");
    ui::evaluate("document.querySelectorAll('button').forEach(button => button.dataset.used = 1)");
    user::click(button);
}

} // namespace

// The service answers a web page with nonsense.
class PageFaultJourney : public FaultJourney
{
    Q_OBJECT

    // Starts where the page of the row can open, and opens it with its list going wrong that way.
    const Page &openPageWith(const QJsonObject &effects)
    {
        QFETCH(int, index);
        const Page &page = kPages[index];
        // Only the "search" row works in the classic drop-down, so it alone turns the menu list
        // off and has the font box opened before its own opener clicks into it.
        const bool isInDropDown = page.open == searchInClassicDropDown;
        setRemote("70356", "IsEnableMenuListV2", !isInDropDown);
        start();
        if (isInDropDown)
            openFontBox();
        // Comes after the start and the font box, and before the opener, so that it is the page's
        // own request that goes wrong.
        service().addFault(page.route, effects);
        page.open();
        return page;
    }

    void waitForFailure(const Page &page)
    {
        // Buttons that tryAgain() has marked do not count, so after a retry this waits for a new
        // failure instead of finding the old one.
        ui::findElement("button:not([data-used])", "Try again");
        QVERIFY(ui::pageText().contains(page.failure));
        QVERIFY(!ui::pageText().contains("Not in the catalogue"));
    }

private slots:
    void pageFailsAndIsRetried_data()
    {
        QTest::addColumn<int>("index");
        // The loop variable has to be a reference into kPages, or the subtraction would be
        // meaningless. The "search" row, fourth in the table, yields 3.
        for (const Page &page : kPages)
            QTest::newRow(page.name) << int(&page - kPages);
    }

    void pageFailsAndIsRetried()
    {
        const Page &page = openPageWith({{"body", kListOfWrongTypes}});
        const QString before = belongings(document());
        waitForFailure(page);
        ui::screenshot(QString("nonsense-") + page.name);
        for (const auto &nonsense : kNonsense) {
            service().addFault(page.route, {{"body", nonsense.body}});
            tryAgain();
            waitForFailure(page);
        }
        service().clearFaults();
        tryAgain();
        ui::findElement(page.selector);
        QVERIFY(!ui::pageText().contains(page.failure));
        QCOMPARE(belongings(document()), before);
    }

    // A list that never comes is shown as awaited, and then as failed.
    void stalledPageGivesUp_data() { pageFailsAndIsRetried_data(); }

    void stalledPageGivesUp()
    {
        const Page &page = openPageWith({{"delayMs", kStalledMs}});
        ui::findElement("p", "Searching…");
        waitForFailure(page);
        // The waiting text has to give way to the failure, not stay beside it.
        QVERIFY(!ui::pageText().contains("Searching"));
        ui::screenshot(QString("stalled-") + page.name);
        service().clearFaults();
        tryAgain();
        ui::findElement(page.selector);
    }
};

GLYPHORA_JOURNEY_MAIN(PageFaultJourney)
#include "pagefaultjourney.moc"
