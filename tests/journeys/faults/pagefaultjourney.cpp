#include "faultjourney.h"

namespace {

constexpr char kCatalogue[] = "/catalogue";
constexpr char kResources[] = "/textresources";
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

// The button is marked, so that the one of the next failure can be told from it.
void tryAgain()
{
    const QRect button = ui::findElement("button:not([data-used])", "Try again");
    ui::evaluate("document.querySelectorAll('button').forEach(button => button.dataset.used = 1)");
    user::click(button);
}

} // namespace

// The service answers a web page with nonsense.
class PageFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void pageFailsAndIsRetried_data()
    {
        QTest::addColumn<int>("index");
        for (const Page &page : kPages)
            QTest::newRow(page.name) << int(&page - kPages);
    }

    void pageFailsAndIsRetried()
    {
        QFETCH(int, index);
        const Page &page = kPages[index];
        const bool isInDropDown = page.open == searchInClassicDropDown;
        setRemote("70356", "IsEnableMenuListV2", !isInDropDown);
        start();
        const QString before = belongings(document());
        if (isInDropDown)
            openFontBox();

        service().addFault(page.route, {{"body", kListOfWrongTypes}});
        page.open();
        const auto waitForFailure = [&] {
            ui::findElement("button:not([data-used])", "Try again");
            QVERIFY(ui::pageText().contains(page.failure));
            QVERIFY(!ui::pageText().contains("Not in the catalogue"));
        };
        waitForFailure();
        ui::screenshot(QString("nonsense-") + page.name);
        for (const auto &nonsense : kNonsense) {
            service().addFault(page.route, {{"body", nonsense.body}});
            tryAgain();
            waitForFailure();
        }
        service().clearFaults();
        tryAgain();
        ui::findElement(page.selector);
        QVERIFY(!ui::pageText().contains(page.failure));
        QCOMPARE(belongings(document()), before);
    }
};

GLYPHORA_JOURNEY_MAIN(PageFaultJourney)
#include "pagefaultjourney.moc"
