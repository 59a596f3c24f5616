/*
 * Drives the default font drop-down through simulated mouse and keyboard input, then checks what
 * the list shows, which font the document has, which requests the service received and which usage
 * events were logged. The free helpers read the list's sections and hovered row straight from the
 * widgets, so they return what is shown at the moment of the call, and tests poll them where a
 * result arrives later. A test prepares remote switches, system fonts or service faults, starts
 * the application, opens the list and acts on it. Where something must outlast a restart, the test
 * calls quit and names a second slot in runPhase, which starts again from what the first part left
 * behind.
 */
#include "support/journey/journey.h"

#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelabstractitem.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "host/nuo/fonttable.h"
#include "host/session/download.h"
#include "host/vrt/hostconfig.h"
#include "host/vshell/gallery/fontcommand.h"
#include "support/loggedevents.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDirIterator>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// The group whose flags the tests set by setRemote. It is set before the start that should see it,
// or between quit and runPhase.
constexpr char kSwitches[] = "70356";
// Ends in a slash, so key names are appended directly. At least one operand of each addition has
// to be a QString, since two character arrays cannot be added.
constexpr char kStore[] = "zedadedor/plugins/glyphora/";
constexpr char kAiRoute[] = "/deliver/distribution/v1/resources";
constexpr char kFloorRoute[] = "/deliver/page/v1/floor";
constexpr char kSidePanel[] = "VOlfMenuListFontsSetPanel";
constexpr char kCard[] = "VOlFontPreviewWidget";
// The list's width without and with the side panel, so a width check tells whether the panel is
// open.
constexpr int kNarrow = 274;
constexpr int kWide = 574;

QString sectionName(const QString &name)
{
    return "VOlfComponentView_" + name;
}

QWidget *section(const QString &name)
{
    return ui::find(sectionName(name));
}

// A section that is not there reads as an empty list, because value(0) of an empty list is null.
// Tests can therefore poll it, or expect it to be empty, without looking the widget up first.
QStringList rowsOf(const QString &name)
{
    const QWidget *shown = ui::all(sectionName(name)).value(0);
    return shown ? ui::rowTexts(shown) : QStringList();
}

// Picks arrive after the list has opened and shift the rows around them, so tests wait here before
// they aim at a row or take a font name from the section.
QStringList waitForRecommendations()
{
    ui::waitUntil([] { return rowsOf("ViewOnline").size() == 6; }, "six recommended fonts");
    return rowsOf("ViewOnline");
}

// Calls the action once, at the first paint of a widget that the test accepts, before it is painted.
class FirstPaint : public QObject
{
public:
    // The filter sits on the application and so sees the paints of widgets that do not exist yet.
    // It is removed when this object is destroyed, so whatever the action captures by reference
    // must be declared before it.
    FirstPaint(std::function<bool(const QWidget *)> accepts, std::function<void()> action)
        : m_accepts(std::move(accepts))
        , m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is checked before the cast because events of objects that are not widgets pass
        // here too. The exchange empties m_action before the call, so a paint caused by the action
        // itself cannot run it again.
        if (m_action && event->type() == QEvent::Paint && watched->isWidgetType()
            && m_accepts(static_cast<QWidget *>(watched)))
            std::exchange(m_action, {})();
        // The event is only watched, and the widget still paints.
        return false;
    }

private:
    const std::function<bool(const QWidget *)> m_accepts;
    std::function<void()> m_action;
};

// Begins with the widget itself and climbs its parents; null gives false. It compares C++ class
// names.
bool isWithin(const QWidget *widget, const char *className)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->inherits(className))
            return true;
    }
    return false;
}

int listWidth()
{
    return ui::find("VOlfMenuListWidget")->width();
}

// The last of a row's buttons, which show while it is hovered.
QPoint lastButtonOf(const ui::Row &row)
{
    return {row.rect().right() - 15, row.rect().center().y()};
}

// A negative index means that a view has no hovered row. Keyboard steps move the same index, so
// this also tells where the arrow keys have got to; the result is empty when no view has a hovered
// row.
QString hoveredRow()
{
    for (const QWidget *view : ui::all("VOlfGalleryView")) {
        const VGalleryAbstractModel *model = static_cast<const VGalleryView *>(view)->model();
        if (model->hoveredIndex() >= 0)
            return model->element(model->hoveredIndex())->text();
    }
    return {};
}

// In global coordinates.
QRect hoveredRowRect()
{
    for (const QWidget *widget : ui::all("VOlfGalleryView")) {
        const auto *view = static_cast<const VGalleryView *>(widget);
        // Item geometry counts from the top of the view's content, so the scroll offset is taken
        // off: an item at y 500 in a view scrolled by 460 lies 40 pixels below the view's top
        // edge.
        if (const int index = view->model()->hoveredIndex(); index >= 0)
            return view->itemGemetry(index).translated(view->mapToGlobal({0, -view->viewPort()}));
    }
    return {};
}

// The list and its side panel each have a scroll area of this name, so the caller passes the
// widget in which to look.
int scrollPosition(const QObject *within)
{
    return ui::find<QScrollArea>("ViewsScrollArea", within)->verticalScrollBar()->value();
}

// What waits to be uploaded for the account whose sync is on from the start.
QByteArray storedUploadQueue()
{
    // The key ends in the application's name, and the value is read for account 1002, the one that
    // usedFontsAreUploadedAtTheNextStart signs in.
    return vrt::vcc::flushRead(kStore + QString("cache/RecentFonts/NeedPushDatas/orb"), {}, {"1002"})
        .toByteArray();
}

void spendBubble(const QString &name)
{
    // The inner parentheses make the first addition one with a QString; without them two character
    // arrays would be added, which does not compile.
    vrt::vcc::flushWrite(kStore + ("v2/" + name), false);
}

} // namespace

// The default font drop-down, as a user meets it.
class MenuListJourney : public Journey
{
    Q_OBJECT

    void startQuietly(const QString &app = "orb", const QString &sample = {})
    {
        // The bubbles are marked as spent after the start and before the first opening, so neither
        // covers the list nor takes a click. Tests that are about a bubble call start themselves.
        start(app, sample);
        spendBubble("guidebubble");
        spendBubble("downloadbubble");
    }

    void startWithSelection()
    {
        startQuietly();
        QVERIFY(document()->selectText("quick brown fox"));
    }

    // Waits until the list has gone, so that a following opening is a new one and what is logged
    // on closing can be checked.
    void closeList()
    {
        user::press("Escape");
        ui::waitUntil([] { return !ui::isShown("VOlfMenuListWidget"); }, "the list to close");
    }

    // To be called while the panel is closed, as the same button closes it again.
    QWidget *openSidePanel()
    {
        user::click(ui::find("FontSetButton"));
        // The result is not used: the tabs are looked up so that they are there before the caller
        // gets the panel.
        ui::find("VOlfSliderNavigationItem");
        return ui::find(kSidePanel);
    }

    // Ctrl+A makes the new name replace an earlier search, and the wait keeps the hover from
    // landing on a row of the old result. The card is returned once it shows the font's name, so a
    // card still showing another font is not taken for it.
    QWidget *searchAndHover(const QString &font)
    {
        user::press("Ctrl+A");
        user::type(font);
        ui::waitUntil([&] { return hasSearched(font); }, "the search for " + font);
        user::hover(ui::findRow(font, ui::find("VOlFontSearchNativeWidget")));
        return ui::findText(font, ui::find(kCard))->window();
    }

    // The card opens its links on another thread.
    Q_INVOKABLE void openUrl(const QUrl &url)
    {
        // Hands the path over to this object's thread, so m_openedPaths is changed only there and
        // the test can read it without a lock.
        QMetaObject::invokeMethod(this, [this, url] { m_openedPaths << url.path(); });
    }

    QStringList m_openedPaths;

private slots:
    // The list's widgets are built when the host is idle after a box is made; a box that opens in the same
    // turn builds them as it opens. Either way the first opening shows the list, never the box's own gallery.
    void listIsBuiltAheadOrAsTheBoxFirstOpens_data()
    {
        QTest::addColumn<bool>("idleFirst");
        QTest::newRow("idle before opening") << true;
        QTest::newRow("opened at once") << false;
    }

    void listIsBuiltAheadOrAsTheBoxFirstOpens()
    {
        QFETCH(bool, idleFirst);
        startQuietly();
        // A box of the test's own, so that its first opening can be watched from the moment it is
        // made.
        VxGalleryFontComboBox *box =
            window()->fontCommand()->createBox(FontCommand::BoxForm::ToolBar, window());
        box->move(fontBox()->mapTo(window(), {0, 0}));
        box->show();
        const QWidget *builtAhead = nullptr;
        if (idleFirst) {
            // The popup may have no content widget yet, which counts as not being the list.
            const auto isList = [](const QWidget *widget) {
                return widget && widget->property("qtspyName") == "VOlfMenuListWidget";
            };
            // Each attempt reads the content widget again, and the one that passes stays in
            // builtAhead for the comparison below.
            EVENTUALLY(isList(builtAhead = box->popupWidget()->contentWidget()));
        }

        // Before the event loop turns again: the box decided on its way of opening in the call.
        box->showPopup();
        QWidget *list = box->popupWidget()->contentWidget();
        QCOMPARE(list->property("qtspyName").toString(), "VOlfMenuListWidget");
        QVERIFY(list->isVisible() && !box->galleryView()->isVisible());
        // With idle time before the opening, the popup must show the very widget that was built
        // ahead and not a second one. In the other case there is nothing to compare with.
        QVERIFY(!idleFirst || list == builtAhead);
        // Only the rows may come later; the list widget itself had to be there as soon as
        // showPopup returned.
        EVENTUALLY(!ui::rowTexts(section("ViewAll")).isEmpty());
        box->hidePopup();
    }

    // Hovering a cloud font shows a card beside the list, while hovering a local one previews it
    // in the document and hides the card. The test then applies a font from the full, theme and
    // recent sections in turn, and ends by checking that the classic list knows the font too.
    void localFontIsPreviewedAppliedAndRemembered()
    {
        startWithSelection();
        QSignalSpy previews(window()->fontCommand(), &FontCommand::previewRequested);
        QWidget *popup = openFontBox();
        QCOMPARE(listWidth(), kNarrow);
        const QStringList recommended = waitForRecommendations();
        QVERIFY(!rowsOf("ViewPin").isEmpty());
        QCOMPARE(rowsOf("ViewTheme").size(), 4);

        user::hover(ui::findRow(recommended.first(), section("ViewOnline")));
        QVERIFY(!ui::find(kCard)->geometry().intersects(popup->geometry()));
        ui::screenshot("card");
        const ui::Row local = ui::findRow("DejaVu Serif", section("ViewAll"));
        user::hover(local);
        // The last signal's first argument is the previewed family; earlier signals may belong to
        // rows that the pointer crossed.
        EVENTUALLY(!previews.isEmpty() && previews.last().first() == "DejaVu Serif");
        EVENTUALLY(!ui::isShown(kCard));

        user::click(local);
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "DejaVu Serif");
        QVERIFY(!popup->isVisible());
        QCOMPARE(eventsOf("15859").last()["close_method"], "select_font");
        openFontBox();
        QCOMPARE(rowsOf("ViewRecent"), QStringList("DejaVu Serif"));
        const QString heading = rowsOf("ViewTheme").first();
        user::click(ui::findRow(heading, section("ViewTheme")));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), heading);

        // The click rebuilds the section that its own row lies in.
        openFontBox();
        waitForRecommendations();
        user::click(ui::findRow("DejaVu Serif", section("ViewRecent")));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "DejaVu Serif");
        // The list has been opened three times by now and the picks were shown again, yet the
        // service was asked for them once.
        QCOMPARE(service().requests(kAiRoute).size(), 1);

        quit();
        // Set between the two runs, so that only the next start finds the new list switched off.
        setRemote(kSwitches, "IsEnableMenuListV2", false);
        QVERIFY(runPhase("phaseClassicList"));
    }

    void phaseClassicList()
    {
        start();
        // The popup is searched as a whole, since the classic list has none of the named sections
        // that the helpers read.
        ui::findRow("DejaVu Serif", openFontBox());
        QVERIFY(!ui::isShown("VOlfMenuListWidget"));
    }

    void chineseInterfaceListsChineseNamesFirstWithCloudFontsMixedIn()
    {
        // The fonts are added before the start so that the application finds them installed. They
        // share one file, as only their names matter here.
        for (const char *name :
             {"宋体", "黑体", "楷体", "仿宋", "隶书", "幼圆", "新宋", "细黑", "行楷", "魏碑"})
            profile().addSystemFont(name, "SmileySans-Oblique.ttf");
        options.language = "zh_CN";
        startQuietly();
        openFontBox();
        const QStringList installed = standin::FontTable::instance()->families();
        // The section must hold two rows more than there are installed families: 30 families give
        // 32 rows.
        EVENTUALLY_EQUAL(rowsOf("ViewAll").size(), installed.size() + 2);
        // Ten Chinese names were added, so none of the first ten rows may begin with a Latin
        // letter.
        QVERIFY(rowsOf("ViewAll").mid(0, 10).filter(QRegularExpression("^[A-Za-z]")).isEmpty());
        ui::findText("已下载云字体");
        ui::screenshot("chinese");
    }

    void cloudFontIsDownloadedAndApplied()
    {
        startWithSelection();
        signIn();
        openFontBox();
        const QStringList firstScene = waitForRecommendations();
        user::click(ui::all("VOlfButton", ui::find("VOlfComponentTagBar", section("ViewOnline"))).last());
        // The other scene's picks arrive after the click. Going on earlier could take the font's
        // name from the scene that is about to vanish.
        EVENTUALLY(rowsOf("ViewOnline") != firstScene);
        // Nothing has been downloaded yet, so the filter first finds no match. It stays on, which
        // is why the full list later consists of just the one downloaded font.
        user::click(ui::findText("Cloud Downloaded"));
        ui::find("VOlfLoadingStatusWidget_NoMatch");

        const QString font = rowsOf("ViewOnline").first();
        service().addFault("/files/fonts/", {{"status", 500}});
        user::click(ui::findRow(font, section("ViewOnline")));
        // The fault may be cleared only after the first attempt has reached the service; otherwise
        // that attempt could succeed and the second click would test no retry.
        EVENTUALLY(!service().requests("/files/fonts/").isEmpty());
        ui::screenshot("failed");
        service().clearFaults();
        user::click(ui::findRow(font, section("ViewOnline")));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), font);
        EVENTUALLY_EQUAL(rowsOf("ViewAll"), QStringList(font));
        // Once installed, the font leaves the recommendations and appears among the recent fonts.
        QVERIFY(!rowsOf("ViewOnline").contains(font));
        QCOMPARE(rowsOf("ViewRecent"), QStringList(font));
        ui::screenshot("downloaded");
    }

    // The install that ends first rebuilds the section under the other's row.
    void downloadIsAppliedThoughItsSectionIsRebuilt()
    {
        startWithSelection();
        signIn();
        openFontBox();
        const QStringList fonts = waitForRecommendations();
        // The id is a JSON number, for which QJsonValue::toString would give an empty string,
        // hence the way through QVariant.
        const QString slowId = service().font(fonts[0])["id"].toVariant().toString();
        // Only the first font's file is delayed, by three seconds, so the second one, clicked
        // later, is installed first.
        service().addFault("/files/fonts/" + slowId, {{"delayMs", 3000}});
        user::click(ui::findRow(fonts[0], section("ViewOnline")));
        user::click(ui::findRow(fonts[1], section("ViewOnline")));
        EVENTUALLY(rowsOf("ViewRecent").contains(fonts[0]) && rowsOf("ViewRecent").contains(fonts[1]));
    }

    void cloudFontAsksForTheLogin_data()
    {
        QTest::addColumn<bool>("onCard");
        QTest::newRow("row") << false;
        QTest::newRow("card") << true;
    }

    // Both ways must end alike: the sign-in dialog is up, the card and the list are gone, and no
    // font file has been requested.
    void cloudFontAsksForTheLogin()
    {
        QFETCH(bool, onCard);
        startWithSelection();
        openFontBox();
        const ui::Row row = ui::findRow(waitForRecommendations().first(), section("ViewOnline"));
        if (onCard) {
            user::hover(row);
            user::click(ui::findText("Go to login", ui::find(kCard)));
        } else {
            user::click(row);
        }
        ui::find("signInDialog");
        EVENTUALLY(!ui::isShown(kCard) && !ui::isShown("VOlfMenuListWidget"));
        QVERIFY(service().requests("/files/fonts/").isEmpty());
    }

    void windowMayCloseInMidDownload()
    {
        startQuietly();
        signIn();
        const QWidget *firstWindow = window();
        user::press("Ctrl+Shift+N");
        // The following steps act on the current window, so the new one must have become active
        // before the list is opened.
        EVENTUALLY(window() != firstWindow && window()->isActiveWindow());
        openFontBox();
        const QString font = waitForRecommendations().first();
        // The delay of one and a half seconds keeps the download running when its window closes.
        service().addFault("/files/fonts/", {{"delayMs", 1500}});
        user::click(ui::findRow(font, section("ViewOnline")));
        window()->close();
        // The download must finish without the window that began it, and the window that remains
        // must list the font.
        EVENTUALLY(standin::FontTable::instance()->contains(font));
        EVENTUALLY(window() == firstWindow && window()->isActiveWindow());
        openFontBox();
        QVERIFY(rowsOf("ViewAll").contains(font));
    }

    void cardCanStartTheDownload()
    {
        startWithSelection();
        signIn();
        openFontBox();
        const QString font = waitForRecommendations().first();
        user::hover(ui::findRow(font, section("ViewOnline")));
        // Emits the card's signal by name instead of clicking in it; the check fails if the card
        // has no such signal.
        QVERIFY(QMetaObject::invokeMethod(ui::find(kCard), "sigDownloadFont", Q_ARG(int, 0)));
        ui::findText(QString("Download cloud font \"%1\" successful").arg(font));
        // Compared without waiting: by the time the success message shows, the font must already
        // be applied.
        QCOMPARE(document()->currentFontFamily(), font);
    }

    void cardLinksOpenInTheBrowser()
    {
        service().addFont("FZFS_GB2312", {}, "Lato-Black.ttf");
        setRemote(standin::remoteconfig::kFeatures, "PlumeReportKeyword", true);
        startQuietly();
        // Both schemes lead to openUrl, so the test's links open no real browser.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
        openFontBox();
        QWidget *card = searchAndHover("FZFS_GB2312");
        ui::screenshot("card-official");
        user::click(ui::find("VLiteClickableLabel", card));
        // Comparing the whole list also shows that one click opened exactly one link.
        EVENTUALLY_EQUAL(m_openedPaths, QStringList("/l/font-source"));
        EVENTUALLY(!ui::isShown(kCard));

        QWidget *agreement = ui::find("vd::VDLabel", searchAndHover("Kaushan Script"));
        ui::screenshot("card-agreement");
        user::click(agreement);
        // The first link is still in the list, so last is valid even before the second arrives.
        EVENTUALLY(m_openedPaths.last().startsWith("/policies/eula/"));
    }

    void cardStaysInDebugModeUntilEscape()
    {
        startQuietly();
        // Written before the list opens, so that the card is shown with the mode already on.
        vrt::vcc::flushWrite("zedadedor/plugins/plumepreview/debug", true);
        QWidget *popup = openFontBox();
        user::hover(ui::findRow(waitForRecommendations().first(), section("ViewOnline")));
        QWidget *card = ui::find(kCard);
        user::hover(card);
        // A click in the document, 80 pixels in from the window's bottom right corner, closes the
        // list. The card must outlive it and go only on Escape.
        user::click({window(), window()->rect().bottomRight() - QPoint(80, 80)});
        EVENTUALLY(!popup->isVisible());
        QVERIFY(card->isVisible());
        user::press("Escape");
        EVENTUALLY(!ui::isShown(kCard));
    }

    // The picks ask for the subsets of their names as they come, so that these can arrive while the rest of
    // the list, and the guide bubble of a first opening, are made, rather than after the picks' first paint.
    // The font service's own cuts come by another way, which is not counted.
    void onlinePicksAskForTheirSubsetsBeforeTheirFirstPaint()
    {
        // Not startQuietly, because the guide bubble has to appear for the last check.
        start();
        QSet<QString> cutByTheService;
        for (const QJsonObject &font : service().fonts()) {
            // An empty preview address marks the fonts that are left out of the count.
            if (font["cloud_font_data"]["font_preview_url"].toString().isEmpty())
                cutByTheService << font["name"].toString();
        }
        // Fewer than half of the fonts may be left out, or the count below could have too little
        // to look at.
        QVERIFY(cutByTheService.size() < service().fonts().size() / 2);
        std::optional<int> unasked;
        const auto isPicksPaint = [](const QWidget *widget) {
            const QWidget *online = ui::all(sectionName("ViewOnline")).value(0);
            // The rows are checked first: if there are any, the section exists and the pointer is
            // not null.
            return !rowsOf("ViewOnline").isEmpty() && online->isAncestorOf(widget);
        };
        const FirstPaint picks(isPicksPaint, [&] {
            int shown = 0;
            for (const QString &name : rowsOf("ViewOnline"))
                shown += !cutByTheService.contains(name);
            // Subsets that have already arrived are files somewhere below the profile's directory.
            int here = 0;
            for (QDirIterator it(profile().path(), {"*.subset"}, QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext(); it.next())
                ++here;
            // Downloads still running are direct children of the application object, so they can
            // be counted there.
            const int onTheirWay =
                qApp->findChildren<standin::Download *>(QString(), Qt::FindDirectChildrenOnly).size();
            // With six picks, one of them left out, five subsets are due: three files and two
            // running downloads leave 0, while one download fewer leaves 1. Other downloads may
            // push the sum below zero, hence the lower bound.
            unasked = qMax(0, shown - here - onTheirWay);
        });
        openFontBox();
        EVENTUALLY(unasked.has_value());
        QCOMPARE(*unasked, 0);
        const int asked = service().requests("/files/subsets").size();
        QVERIFY(asked > 0);
        EVENTUALLY(ui::isShown("VGuideBubbleWidget"));
        // The number of requests must not have grown since the picks' first paint was checked, so
        // the bubble's appearance brought no late ones.
        QCOMPARE(service().requests("/files/subsets").size(), asked);
        closeList();
    }

    // What arrives while the list is first painted, such as its online picks, is dealt with before the guide
    // bubble's widgets and window are made, which would hold it up.
    void guideBubbleWaitsForWhatArrivedDuringTheFirstPaint()
    {
        start();
        std::optional<bool> bubbleFirst;
        const FirstPaint paint(
            [](const QWidget *widget) { return isWithin(widget, "VOlfMenuListBasePanel"); },
            [&] {
                // Posted from within the paint, the check runs after what was already waiting in
                // the event queue, since Qt delivers events of equal priority in the order they
                // were posted. If the bubble were made in the same turn, it would be found here.
                QMetaObject::invokeMethod(
                    qApp, [&] { bubbleFirst = !ui::all("VGuideBubbleWidget").isEmpty(); },
                    Qt::QueuedConnection);
            });
        openFontBox();
        ui::find("VGuideBubbleWidget");
        // Comparing with an optional also fails if the queued check has not run, which a plain
        // false would hide.
        QCOMPARE(bubbleFirst, std::optional<bool>(false));
        closeList();
    }

    void plainRecommendationsArePagedAndTheirUseIsReported()
    {
        // With this route failing, the list has to fall back on plain recommendations, which are
        // paged by a refresh button.
        service().addFault(kAiRoute, {{"status", 500}});
        setRemote(kSwitches, "SREMonitorViewMinimiumSmallHeight", 2000);
        vrt::VPluginsSettings().setValue("glyphora/DisableDisplayMillesimal", true);
        startQuietly();
        openFontBox();
        for (int click = 0; click < 2; ++click) {
            const QStringList before = waitForRecommendations();
            user::hover(ui::find("VOlfComponentTitleBar", section("ViewOnline")));
            user::click(ui::find("Refresh_Btn"));
            // Each round must bring other rows than the last; the next round then takes these as
            // its starting point.
            EVENTUALLY(rowsOf("ViewOnline") != before);
        }
        ui::screenshot("plain");
        user::click(ui::all("VOlfSliderNavigationItem", openSidePanel()).at(1));
        closeList();

        QCOMPARE(eventsOf("15858").size(), 1);
        // Two refresh clicks give two events, the last of which carries the number 2.
        QCOMPARE(eventsOf("15849").size(), 2);
        QCOMPARE(eventsOf("15849").last()["number"], "2");
        QCOMPARE(eventsOf("47075").size(), 1);
        QCOMPARE(eventsOf("15859").last()["close_method"], "press_esc");
        QCOMPARE(profile().log().count("HeightMonitor"), 1);
    }

    void keyboardWalksCollapsesAndPins()
    {
        startWithSelection();
        QWidget *popup = openFontBox();
        waitForRecommendations();
        const QStringList pinned = rowsOf("ViewPin");
        // This step lands on the title of the pinned section, so the first font is reached by the
        // next one.
        user::press("Down");
        for (const QString &font : pinned) {
            user::press("Down");
            QCOMPARE(hoveredRow(), font);
        }
        // One step past the last pinned font is the title of the theme section, and Return there
        // collapses it.
        user::press("Down");
        user::press("Return");
        EVENTUALLY(rowsOf("ViewTheme").isEmpty());
        ui::screenshot("keyboard");

        // Up past the pinned fonts and their title, and round to the end.
        for (int step = 0; step < pinned.size() + 2; ++step)
            user::press("Up");
        // With two pinned fonts there were four steps up from the theme title: the second font,
        // the first, the title of their section, then the last row of the list.
        const QString last = rowsOf("ViewAll").last();
        QCOMPARE(hoveredRow(), last);
        const QString before = document()->currentFontFamily();
        // Shift+Return pins the hovered font in front of the others without applying it. The hover
        // must survive the rebuilt section, as the plain Return below applies the same font.
        user::press("Shift+Return");
        EVENTUALLY_EQUAL(rowsOf("ViewPin"), QStringList(last) + pinned);
        QCOMPARE(document()->currentFontFamily(), before);
        user::press("Return");
        EVENTUALLY_EQUAL(document()->currentFontFamily(), last);
        QVERIFY(!popup->isVisible());

        openFontBox();
        const QPoint unpin = lastButtonOf(ui::findRow(last, section("ViewPin")));
        user::hover(unpin);
        ui::findText("Unpin this font.");
        ui::screenshot("unpin");
        user::click(unpin);
        EVENTUALLY_EQUAL(rowsOf("ViewPin"), pinned);
        closeList();
        quit();
        QVERIFY(runPhase("phaseThemeStaysCollapsed"));
    }

    void phaseThemeStaysCollapsed()
    {
        start();
        openFontBox();
        QVERIFY(ui::rowTexts(section("ViewTheme")).isEmpty());
        // The state is stored per application as JSON text, so the check looks for the section's
        // entry in it.
        QVERIFY(vrt::vcc::value(kStore + QString("cache/ViewExpandState/orb"))
                    .toString()
                    .contains("\"ViewTheme\":false"));
    }

    void listFollowsTheKeyboardAndTheCurrentFont()
    {
        for (int number = 10; number < 60; ++number)
            profile().addSystemFont(QString("Zeta %1").arg(number));
        setRemote(kSwitches, "EnableAutoScrollToCurrentFont", true);
        startWithSelection();
        document()->applyFont("Zeta 59");
        QWidget *popup = openFontBox();
        // Fifty added fonts make the list long enough to scroll, and the current font lies at its
        // end, so opening must scroll away from the top.
        EVENTUALLY(scrollPosition(popup) > 0);
        waitForRecommendations();
        // Down starts at the top of the list and not at the current font. Up from there goes round
        // to the last row, which brings the list back to its end.
        user::press("Down");
        QVERIFY(scrollPosition(popup) < 50);
        user::press("Up");
        QCOMPARE(hoveredRow(), "Zeta 59");
        QVERIFY(scrollPosition(popup) > 500);
    }

    void longListMakesItsRowsAsItIsScrolled()
    {
        for (int number = 100; number < 220; ++number)
            profile().addSystemFont(QString("Zebra %1").arg(number));
        startWithSelection();
        openFontBox();
        // The list opens without a row for the last font; looking it up below has to bring that
        // row about.
        QVERIFY(!rowsOf("ViewAll").contains("Zebra 219"));
        const ui::Row last = ui::findRow("Zebra 219", section("ViewAll"));
        ui::screenshot("long-list");
        user::click(last);
        EVENTUALLY_EQUAL(document()->currentFontFamily(), QString("Zebra 219"));
        // Of 120 added fonts fewer than 100 have rows, even after the last one was picked, so
        // reaching the end does not make all those before it.
        QVERIFY(rowsOf("ViewAll").size() < 100);

        // Up from the search box goes round to the last font, and on past the rows made near it.
        openFontBox();
        waitForRecommendations();
        user::press("Up");
        QCOMPARE(hoveredRow(), "Zebra 219");
        for (int step = 1; step <= 80; ++step)
            user::press("Up");
        // Eighty steps up from 219 lead to 139.
        QCOMPARE(hoveredRow(), "Zebra 139");
        // The list has scrolled to it.
        const QWidget *viewport = ui::find<QScrollArea>("ViewsScrollArea")->viewport();
        const QRect sight(viewport->mapToGlobal({}), viewport->size());
        // Both rectangles are in global coordinates. Polling leaves the list time to finish
        // scrolling.
        EVENTUALLY(sight.contains(hoveredRowRect().center()));
        ui::screenshot("long-list-keyboard");
    }

    void guideLeadsToTheFontSets()
    {
        // Makes the first load of the font sets fail, so that the panel opens with its Retry
        // button.
        service().addFault(kFloorRoute, {{"status", 500}});
        start();
        openFontBox();
        QWidget *guide = ui::find("VGuideBubbleWidget");
        ui::screenshot("guide");
        user::click(ui::findText("Check Now", guide));
        QWidget *panel = ui::find(kSidePanel);
        QCOMPARE(listWidth(), kWide);
        QWidget *retry = ui::findText("Retry", panel);
        ui::screenshot("sets-failed");
        // Cleared before the click, or the retry would fail as well.
        service().clearFaults();
        user::click(retry);
        QWidget *bubble = ui::find("VDownloadBubbleWidget");
        ui::screenshot("sets-bubble");
        user::click(ui::all("QPushButton", bubble).first());
        EVENTUALLY(!ui::isShown("VDownloadBubbleWidget"));

        const QList<QWidget *> tabs = ui::all("VOlfSliderNavigationItem", panel);
        QVERIFY(!ui::find("NaviLeftButton")->isEnabled());
        user::click(ui::find("NaviRightButton"));
        QVERIFY(ui::find("NaviLeftButton")->isEnabled());
        user::scroll(ui::find("ViewsScrollArea", panel), 8);
        EVENTUALLY(!eventsOf("47070").isEmpty());
        // One notch more than was scrolled down, to be sure of reaching the top, where the first
        // tab is current and the left button is disabled again.
        user::scroll(ui::find("ViewsScrollArea", panel), -9);
        EVENTUALLY(!ui::find("NaviLeftButton")->isEnabled());

        const QString set = "FontSetsView_" + tabs.first()->property("text").toString();
        QWidget *add = ui::find("AddToLeftButton", panel);
        user::click(add);
        // While a set is in the list, its add button is disabled; removing the set through its
        // menu enables it again.
        EVENTUALLY(!rowsOf(set).isEmpty() && !add->isEnabled());
        ui::screenshot("set-added");
        // Registered before the click that brings the menu up, so that it is handled even if the
        // click does not return while the menu is open.
        ui::whenShown("QMenu", [](QWidget *menu) {
            ui::screenshot("set-menu");
            user::click(menu);
        });
        user::click(ui::find("FontSetMenuButton"));
        EVENTUALLY(!ui::isShown(sectionName(set)) && add->isEnabled());
        QCOMPARE(eventsOf("47083").value(0)["left_number"], "1");
        // Added a second time so that the next run finds both the open panel and a set in the
        // list.
        user::click(add);
        closeList();

        // The load ended while the panel was shown; neither time may count from the epoch.
        for (const char *id : {"47068", "47069"})
            QVERIFY(eventsOf(id).last()["duration"].toString().toUInt() < 600000);
        quit();
        QVERIFY(runPhase("phasePanelStaysOpen"));
    }

    void phasePanelStaysOpen()
    {
        start();
        openFontBox();
        QCOMPARE(listWidth(), kWide);
        ui::find("FontSetMenuButton");
        ui::find("VOlfSliderNavigationItem");
        // The first run used up the bubbles, so this plain start must show none.
        QVERIFY(!ui::isShown("VBubbleWidgetBase"));
        user::click(ui::find("FontSetButton"));
        EVENTUALLY_EQUAL(listWidth(), kNarrow);
    }

    void moreButtonOpensTheSetOfTheSceneForABatchDownload()
    {
        startQuietly();
        signIn();
        openFontBox();
        waitForRecommendations();
        QWidget *tag = ui::all("VOlfButton", ui::find("VOlfComponentTagBar", section("ViewOnline"))).last();
        user::click(tag);
        user::click(ui::find("MoreFontsButton"));
        QWidget *panel = ui::find(kSidePanel);
        // The panel must open scrolled to the scene's set and not at its top.
        EVENTUALLY(scrollPosition(panel) > 0);

        const QList<QWidget *> buttons = ui::all("VOlfBatchDownloadButton", panel);
        QWidget *batch = *std::find_if(buttons.begin(), buttons.end(), [](const QWidget *button) {
            // Buttons scrolled out of sight still count as shown, but their visible region is
            // empty. The first with a visible part belongs to the set that the panel was scrolled
            // to.
            return !button->visibleRegion().isEmpty();
        });
        user::click(batch);
        EVENTUALLY_EQUAL(batch->property("text"), "Downloaded");
        QVERIFY(standin::FontTable::instance()->privateFamilies().size() >= 6);
        // After the click in the panel, the keyboard focus must still be in the search box, so
        // that typing goes on searching.
        QVERIFY(ui::find("SearchLineEdit")->isAncestorOf(QApplication::focusWidget()));
        ui::screenshot("batch");
    }

    void officialDocumentOpensItsSetOnce()
    {
        start("orb", "minutes.html");
        // Only the guide bubble is spent, so the one bubble counted below is another.
        spendBubble("guidebubble");
        openFontBox();
        ui::find("VOlfFontSetDownloadGuideWidget");
        QCOMPARE(listWidth(), kWide);
        ui::screenshot("official");
        QCOMPARE(ui::all("VBubbleWidgetBase").size(), 1);
        user::click(ui::find("FontSetButton"));
        EVENTUALLY_EQUAL(listWidth(), kNarrow);
        closeList();

        window()->newDocument();
        document()->setOfficial(true);
        openFontBox();
        // The user has closed the panel once, so another official document must not open it again.
        QVERIFY(!ui::find<QAbstractButton>("FontSetButton")->isChecked());
    }

    void bannerTellsOfMissingFonts()
    {
        startQuietly();
        signIn();
        openFontBox();
        waitForRecommendations();
        ui::findText("Document miss 2 fonts");
        // The font is to be applied to this word alone; the banner's count falls because the font
        // gets installed.
        document()->selectText("quick");
        user::click(ui::findRow("Lobster Two", section("ViewOnline")));
        ui::findText("Document miss 1 fonts");
        user::click(ui::find("VLiteCloseButton", ui::find("VOlfBannerWidget")));
        QVERIFY(!ui::isShown("VOlfBannerWidget"));
        closeList();
        // Closing the banner lasts only for that opening: it is back in the next one, and its link
        // closes the list.
        QWidget *popup = openFontBox();
        user::click(ui::findText("See details."));
        EVENTUALLY(!popup->isVisible());
        EVENTUALLY(ui::pageText().contains("Dancing Script"));
        ui::screenshot("details");
    }

    void syncButtonIsSharedByAllWindows()
    {
        startWithSelection();
        signIn();
        openFontBox();
        user::click(ui::findRow("DejaVu Serif", section("ViewAll")));
        openFontBox();
        // The first window's button is kept while its list is closed, to see later that it follows
        // a click made in the second window.
        QWidget *first = ui::findText("Enable Sync");
        closeList();
        const QWidget *firstWindow = window();
        user::press("Ctrl+Shift+N");
        EVENTUALLY(window() != firstWindow && window()->isActiveWindow());
        openFontBox();
        user::click(ui::findText("Enable Sync"));
        ui::findText("Synced");
        // Compared at once, since the second window's button already reads the same.
        QCOMPARE(first->property("text"), "Synced");
        EVENTUALLY(rowsOf("ViewRecent").size() > 1);
        ui::screenshot("synced");
        signOut();
        // Signing out takes away the fonts that came with the sync and leaves the one used on this
        // machine.
        EVENTUALLY(!ui::isShown("SyncButton") && rowsOf("ViewRecent") == QStringList("DejaVu Serif"));
    }

    void usedFontsAreUploadedAtTheNextStart()
    {
        startWithSelection();
        signIn("1002");
        for (const QString font : {"DejaVu Serif", "DejaVu Sans Mono"}) {
            openFontBox();
            // The account must be synced before the font is picked, so that its use is queued for
            // upload.
            ui::findText("Synced");
            waitForRecommendations();
            user::click(ui::findRow(font, section("ViewAll")));
            EVENTUALLY_EQUAL(document()->currentFontFamily(), font);
        }
        quit();
        QVERIFY(storedUploadQueue().contains("DejaVu Serif")
                && storedUploadQueue().contains("DejaVu Sans Mono"));

        // Forgets the first run's requests, so that the uploads counted below are those of the
        // next start.
        service().clearRequests();
        QVERIFY(runPhase("phaseUploadsTheQueue"));
        QStringList uploaded;
        for (const ServiceControl::Request &request : service().requests("/user/cloud_lateuse/")) {
            for (const QJsonValue use : request.json()["list"].toArray())
                uploaded << use["font_name"].toString();
        }
        // Each use is uploaded once, in the order in which the fonts were picked.
        QCOMPARE(uploaded, QStringList({"DejaVu Serif", "DejaVu Sans Mono"}));
    }

    // Stays running until the queue no longer names the fonts, so that the upload has happened
    // before the phase ends.
    void phaseUploadsTheQueue()
    {
        start();
        EVENTUALLY(!storedUploadQueue().contains("DejaVu"));
    }

    void pdfApplicationHasAPlainerList()
    {
        startQuietly("pdf");
        openFontBox();
        const QStringList recommended = waitForRecommendations();
        openSidePanel();
        for (const char *absent : {"VOlfComponentView_ViewTheme", "MoreFontsButton", "MoreRecommendButton"})
            QVERIFY2(!ui::isShown(absent), absent);
        closeList();

        signIn();
        user::chooseTab("Replace Font");
        auto *replaceBox = ui::find<VxGalleryFontComboBox>("ReplaceFontBox");
        QWidget *popup = openFontBox(replaceBox);
        // The replacement box opens its own gallery, so its rows are read from the popup.
        QVERIFY(!ui::isShown("VOlfMenuListWidget"));
        const QStringList rows = ui::rowTexts(popup);
        // The picks are the six rows just above the heading of all fonts: with the heading at
        // index 9, rows 3 to 8.
        QCOMPARE(rows.mid(rows.indexOf("所有字体") - 6, 6), recommended);
        ui::screenshot("pdf-replace");
        user::click(ui::findRow(recommended.first(), popup));
        EVENTUALLY(standin::FontTable::instance()->contains(recommended.first()));
    }
};

// The class declares Q_OBJECT in a .cpp file, so its generated .moc has to be included here, after
// the class.
GLYPHORA_JOURNEY_MAIN(MenuListJourney)
#include "menulistjourney.moc"
