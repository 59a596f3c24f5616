/*
 * Exercises the managers behind the menu list, namely pins, recommended fonts, font sets, bubbles
 * and icon styles, against a service whose replies a test can replace, delay or fail. The fetch
 * helpers start a request, wait until one of its callbacks has run and hand back the result, so
 * the tests read in sequence. What must outlive a manager is checked through a second one, which
 * has nothing but stored data to go by. Between tests the service's faults and request log are
 * cleared and the application name is put back, but stored lists and flags are left alone.
 */
#include "foundation/extendresource.h"
#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "host/documents/coreapplication.h"
#include "host/vrt/hostconfig.h"
#include "menulist/data/bubbles/vdownloadbubblewidget.h"
#include "menulist/data/bubbles/vguidebubblewidget.h"
#include "menulist/data/bubbles/volffontsetdownloadguidewidget.h"
#include "menulist/data/datafixture.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontsdataspliter.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMovie>
#include <QWindow>

#include <optional>

namespace {

// The paints of a widget itself, not of its children.
struct PaintCount : QObject
{
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, so that counting does not suppress the paint.
        return false;
    }
    int count = 0;
};

using Requester = VOlfConfigRequester;

constexpr char kFloorPath[] = "/deliver/page/v1/floor";
constexpr char kActivitiesPath[] = "/activities";

// True after the success callback alone: a failure sets false, and a wait that runs out leaves the
// optional empty, which also gives false.
bool fetchFonts(VOlfOnlineFontMgr &manager)
{
    std::optional<bool> ok;
    manager.requestFonts([&] { ok = true; }, [&] { ok = false; });
    return eventually([&] { return ok.has_value(); }) && *ok;
}

// Empty after a failure.
QList<FontsSetData> fetchSets(VOlfFontsSetMgr &manager)
{
    std::optional<QList<FontsSetData>> sets;
    // A failure stores an empty list, which ends the wait at once. A caller therefore sees the
    // same result for a failure, a timeout and a reply without sets.
    manager.requestCloudFontsSets([&](const QList<FontsSetData> &fetched) { sets = fetched; },
                                  [&] { sets.emplace(); });
    eventually([&] { return sets.has_value(); });
    return sets.value_or(QList<FontsSetData>());
}

QStringList titlesOf(const QList<FontsSetData> &sets)
{
    QStringList titles;
    for (const FontsSetData &set : sets)
        titles << set.title;
    return titles;
}

// Has the service answer with a single activity that holds a single ad, of which a test varies the
// content. The ad's name comes back as "ad_name" in the reported events, by which
// guideBubbleAppearsOnce finds its own.
void configureActivity(const QJsonObject &content)
{
    const QJsonObject ad{{"name", "Winter"}, {"content", content}};
    service().addFault(
        kActivitiesPath,
        answeringData(QJsonArray{QJsonObject{{"id", 7}, {"mk_key", "mk"}, {"ads", QJsonArray{ad}}}}));
}

// After a timeout this returns a default BubbleConfig. The icon style test ignores the result and
// calls it for the request it sends and the wait for the answer.
BubbleConfig fetchBubbleConfig(BubbleType type)
{
    QObject context;
    std::optional<BubbleConfig> config;
    Requester::requestBubbleConfig(&context, type, [&](const BubbleConfig &fetched) { config = fetched; });
    eventually([&] { return config.has_value(); });
    return config.value_or(BubbleConfig());
}

// Searches the whole tree below the parent by the dynamic property "qtspyName", not by object
// name. The first match is returned, or null if no widget of that type has the name.
template <typename Widget>
Widget *spied(const QWidget *parent, const QString &name)
{
    for (Widget *widget : parent->findChildren<Widget *>()) {
        if (widget->property("qtspyName") == name)
            return widget;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the slots in this order. guideBubbleAppearsOnce needs the guide bubble's flag to be
// unset, so it has to stay ahead of bubbleIsPaintedOnceWhenShown, which shows the same kind of
// bubble.
class MenuListDataTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { resetService(); }
    // Runs after a failed test as well, so one that switched to "pdf" or "tbl" and left early does
    // not pass that name on to the next.
    void cleanup() { standin::setAppName("orb"); }

    void pinsStartWithDefaultsAndStayAsLeft();
    void viewPagesThroughTheFonts_data();
    void viewPagesThroughTheFonts();
    void recommendsOnceForEachDocument();
    void pdfApplicationGetsTheStartList();
    void setsComeInFloorOrderAfterARetry();
    void lateFloorOfAFailedFetchIsIgnored();
    void unusableFloorListsFail_data();
    void unusableFloorListsFail();
    void userSetsSurviveARestart();
    void iconStylesAreCheckedAndRemembered();
    void guideBubbleAppearsOnce();
    void downloadBubblesCloseWithTheirAnchor();
    void bubbleIsPaintedOnceWhenShown();
    void bubbleTextsKeepTheInterfaceFont();
};

void MenuListDataTest::initTestCase()
{
    registerExtendResource();
    VxApplication::instance()->setCoreApplication(CoreApplication::instance()->application());
    setPluginSettingValue("DisableDisplayMillesimal", true);
}

void MenuListDataTest::pinsStartWithDefaultsAndStayAsLeft()
{
    const QStringList defaults{"WenQuanYi Micro Hei", "DejaVu Sans"};
    VOlfPinFontMgr pins;
    QCOMPARE(namesOf(pins.pinnedFonts()), defaults);
    int changes = 0;
    connect(&pins, &VOlfPinFontMgr::sigPinFontChanged, this, [&] { ++changes; });
    // The list holds five and the newest goes first. A, B and a join the two defaults to make
    // five, and C then pushes out DejaVu Sans, the oldest. "A" and "a" are different names.
    for (const QString name : {"A", "B", "A", "a", "C"})
        pins.pinFont(fontNamed(name));
    QVERIFY(pins.isFull() && !pins.isPinned(fontNamed("DejaVu Sans")));
    pins.unpinFont(fontNamed("B"));
    pins.unpinFont(fontNamed("B"));
    // Pinning A, B, a and C makes four changes and the first unpinning of B the fifth. Pinning A
    // again and unpinning B again report nothing.
    QCOMPARE(changes, 5);
    QCOMPARE(namesOf(VOlfPinFontMgr().pinnedFonts()), (QStringList{"C", "a", "A", "WenQuanYi Micro Hei"}));

    for (const PlumeFont &font : pins.pinnedFonts())
        pins.unpinFont(font);
    // A list that the user has emptied stays empty. The defaults stand in where nothing has been
    // stored yet, as for "tbl" below, since each application name has a list of its own.
    QVERIFY(VOlfPinFontMgr().pinnedFonts().isEmpty());
    standin::setAppName("tbl");
    QCOMPARE(namesOf(VOlfPinFontMgr().pinnedFonts()), defaults);
}

// Each character of "fonts" is one font's name. "pages" holds three successive pages of six,
// separated by spaces.
void MenuListDataTest::viewPagesThroughTheFonts_data()
{
    // Digits are free fonts, and "*" is installed.
    QTest::addColumn<QString>("fonts");
    QTest::addColumn<QString>("pages");
    // The installed font is left out. Five other fonts and one free one make a page, and each
    // group advances by itself: after fghij2 the ten others start again at a, while the free ones
    // go on to 3.
    QTest::newRow("plenty of both") << "*12ab3cdefghij"
                                    << "abcde1 fghij2 abcde3";
    // Only three others exist, so they are on every page and free fonts take the other three
    // places. The third page takes 7 and wraps round to 1 and 2.
    QTest::newRow("few others") << "abc1234567"
                                << "abc123 abc456 abc712";
    // With no free font the others take all six places, and the eight of them wrap round in the
    // middle of the second page.
    QTest::newRow("none free") << "abcdefgh"
                               << "abcdef ghabcd efghab";
    // Two fonts make a page of two: none is repeated to fill it.
    QTest::newRow("too few") << "1a"
                             << "a1 a1 a1";
}

void MenuListDataTest::viewPagesThroughTheFonts()
{
    QFETCH(QString, fonts);
    QList<PlumeFont> reply;
    for (const QChar name : fonts) {
        reply << fontNamed(name);
        reply.last().isInstalled = name == '*';
        reply.last().type = name.isDigit() ? PlumeFont::Free : PlumeFont::Vip;
    }
    VOlfFontsDataSpliter list(reply);
    QStringList pages;
    for (int page = 0; page < 3; ++page) {
        pages << namesOf(list.viewFonts(6)).join("");
        // Viewing does not advance the list. Rotating by the size of the page just viewed is what
        // brings up the next one.
        list.rotate(6);
    }
    QTEST(pages.join(' '), "pages");
}

void MenuListDataTest::recommendsOnceForEachDocument()
{
    VxMainWindow window;
    window.show();
    Document *first = openDocument(window, {"DejaVu Sans"}, "Confidential");
    VOlfOnlineFontMgr manager;
    // The first fetch has to fail without counting as this document's recommendation, or the fetch
    // below would send no request.
    service().addFault(kRecommendPath, {{"status", 500}, {"times", 1}});
    QVERIFY(!fetchFonts(manager));

    service().clearRequests();
    manager.refreshPreciseRecommend();
    // Both fetches succeed, yet one request is logged: the second is served from what the first
    // one got for this document.
    QVERIFY(fetchFonts(manager) && fetchFonts(manager));
    QCOMPARE(service().requests(kRecommendPath).size(), 1);
    const ServiceControl::Request request = service().requests(kRecommendPath).first();
    QCOMPARE(request.json().value("position").toString(), "YZTXLCORBTJ1001");
    // The document's text must not appear readable in the request; "encrypt_data" has to be there
    // and filled.
    QVERIFY(!request.body.contains("Confidential")
            && !request.json().value("encrypt_data").toString().isEmpty());
    const QList<PlumeFont> view = manager.viewFonts();
    QVERIFY(view.size() == 6 && view.last().type == PlumeFont::Free);
    // The view and the remaining fonts together make up the whole reply, with no font in both
    // counts.
    QCOMPARE(manager.remainingFonts().size(), service().fonts().size() - 6);

    // The newly opened document becomes the current one, so the view is empty until a fetch for it
    // has succeeded.
    openDocument(window, {"DejaVu Sans"}, "Something else");
    QVERIFY(manager.viewFonts().isEmpty() && fetchFonts(manager));
    QSignalSpy changed(&manager, &VOlfOnlineFontMgr::sigFontsChanged);
    manager.removeFont(view.first());
    // The signal is not sent from within removeFont but arrives once the event loop runs, hence
    // first the check that nothing has come and then the wait.
    QVERIFY(changed.isEmpty() && changed.wait());
    window.activateView(first->widget());
    // The first document gets its own list back without another fetch. The font was removed while
    // the second document was current, yet it is gone here too, so the former second font now
    // leads.
    QCOMPARE(manager.viewFonts().first().name, view.at(1).name);
    // Recommendations made for a document are not written to this cache, unlike the start list in
    // the next test.
    QVERIFY(readCacheJson("ManualRecData").isEmpty());

    // As if it had closed and a new document had its address.
    emit VxApplication::instance()->documentRemoved(QString::number(documentKey(currentDocument())));
    QVERIFY(manager.viewFonts().isEmpty());
}

// Under the name "pdf" the request carries another position, and the whole reply is stored in the
// cache that stays empty for document recommendations.
void MenuListDataTest::pdfApplicationGetsTheStartList()
{
    standin::setAppName("pdf");
    VOlfOnlineFontMgr manager;
    QVERIFY(fetchFonts(manager));
    QCOMPARE(service().requests(kRecommendPath).first().json().value("position").toString(),
             "ORB_19_STARTLIST_POS_PDF");
    QCOMPARE(readCacheJson("ManualRecData").value("data").toArray().size(), service().fonts().size());
}

void MenuListDataTest::setsComeInFloorOrderAfterARetry()
{
    VOlfFontsSetMgr manager;
    // With the service down the fetch fails. The manager must not hold on to that failure, so the
    // same object is used again below.
    service().stop();
    QVERIFY(fetchSets(manager).isEmpty());
    service().start();

    // The first floor's fonts arrive after those of the other floors, so an order by arrival would
    // put it last.
    service().addFault(kRecommendPath, answeringLate({{"contains", "mk-floor-1"}}));
    int earlierCallerGot = 0;
    // This request is still pending when fetchSets makes its own. Both are served by one fetch,
    // and the earlier caller has its six sets by the time the later one returns.
    manager.requestCloudFontsSets([&](const QList<FontsSetData> &sets) { earlierCallerGot = sets.size(); },
                                  {});
    const QList<FontsSetData> sets = fetchSets(manager);
    QCOMPARE(titlesOf(sets),
             (QStringList{"Business", "Creative", "Handwriting", "Official", "Speech", "Technical"}));
    QCOMPARE(earlierCallerGot, 6);
    QCOMPARE(sets.at(3).lstFonts.first().name, "AR PL SungtiL GB");
    QCOMPARE(fetchSets(manager), sets);
    // One floor request covers the two overlapping callers and the repeated fetch after them,
    // which is answered from the sets already held.
    QCOMPARE(service().requests(kFloorPath).size(), 1);
}

void MenuListDataTest::lateFloorOfAFailedFetchIsIgnored()
{
    // The first floor's error fails the whole fetch at once, while floors 2 and 3 are still 1500
    // ms away, one with fonts and one with an error.
    service().addFault(kRecommendPath, {{"contains", "mk-floor-1"}, {"status", 500}, {"times", 1}});
    service().addFault(kRecommendPath, answeringLate({{"contains", "mk-floor-2"}}));
    service().addFault(kRecommendPath, answeringLate({{"contains", "mk-floor-3"}, {"status", 500}}));
    VOlfFontsSetMgr manager;
    QVERIFY(fetchSets(manager).isEmpty());

    // The retry is still waiting for its floor list when those two answer.
    service().addFault(kFloorPath, {{"delayMs", 2000}});
    // The floor list takes 2000 ms, so both late answers come in first. Neither may count towards
    // the retry: the fonts must not fill a place in it, nor the error fail it.
    QCOMPARE(fetchSets(manager).size(), 6);
}

void MenuListDataTest::unusableFloorListsFail_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "respone data is empty";
    // The comparison with "ok" is case-sensitive, so this reply is refused although its floor has
    // a title.
    QTest::newRow("not ok") << R"({"result": "OK", "data": {"children": [{"children": [{"title": "A"}]}]}})"
                            << "floor data map is empty";
    // Floors are taken from the first page alone, and one without a title is dropped. The titled
    // floor on the second page does not rescue the reply.
    QTest::newRow("only untitled floors on the first page")
        << R"({"result": "ok", "data": {"children": [{"children": [{"id": 1}]}, {"children": [{"title": "A"}]}]}})"
        << "floor data map is empty";
}

void MenuListDataTest::unusableFloorListsFail()
{
    QFETCH(QString, reply);
    service().addFault(kFloorPath, {{"body", reply}});
    // Empty means that no callback has run yet, which works because each expected message has some
    // text.
    QString outcome;
    Requester::requestFloor([&](const FloorList &) { outcome = "success"; },
                            [&](const DownloadFailInfo &failure) { outcome = failure.errorMsg; });
    QVERIFY(eventually([&] { return !outcome.isEmpty(); }));
    QTEST(outcome, "message");
}

void MenuListDataTest::userSetsSurviveARestart()
{
    {
        // The inner scope ends this manager before the next one is created, so the sets read below
        // come from storage.
        VOlfFontsSetMgr manager;
        QSignalSpy changed(&manager, &VOlfFontsSetMgr::sigLocalChanged);
        manager.addLocalFontsSet({"First", {fontNamed("Absent", "7")}});
        manager.addLocalFontsSet({"Second", {}});
        // A title identifies a set. Adding "First" again neither replaces its font nor reports a
        // change, and removing an unknown title does nothing, which leaves two changes.
        manager.addLocalFontsSet({"First", {}});
        manager.removeLocalFontsSet({"Unknown", {}});
        QCOMPARE(changed.size(), 2);
    }
    const QList<FontsSetData> sets = VOlfFontsSetMgr().localFontsSets();
    QCOMPARE(titlesOf(sets), (QStringList{"Second", "First"}));
    QVERIFY(sets.last().lstFonts.size() == 1 && !sets.last().lstFonts.first().isInstalled);
    // The title is enough to remove a set: the one given here has no fonts, the stored one has
    // one.
    VOlfFontsSetMgr().removeLocalFontsSet({"First", {}});
    QCOMPARE(titlesOf(VOlfFontsSetMgr().localFontsSets()), QStringList{"Second"});
}

void MenuListDataTest::iconStylesAreCheckedAndRemembered()
{
    Requester givesUp;
    configureActivity({{"homepageStyle", 2}, {"rightColumnStyle", 5}});
    // The bubble config sends one request of its own, and waiting for its answer gives a panel
    // request time to reach the log. A count of one therefore means that the requester sent none.
    const auto hasStoppedAsking = [](Requester &requester) {
        service().clearRequests();
        requester.requestPanelIconConfig();
        fetchBubbleConfig(BubbleType::Guide);
        return service().requests(kActivitiesPath).size() == 1;
    };
    // Each poll asks for the icon config again, so this passes once the requester has stopped
    // sending requests for a reply with these styles.
    QVERIFY(eventually([&] { return hasStoppedAsking(givesUp); }));
    QCOMPARE(givesUp.basePanelIconType(), TypeIconStyle3);

    Requester requester;
    QSignalSpy baseChanged(&requester, &Requester::sigBasePanelIconTypeChanged);
    QSignalSpy setsChanged(&requester, &Requester::sigFontSetsPanelIconTypeChanged);
    configureActivity({{"homepageStyle", 4}, {"rightColumnStyle", 3}});
    requester.requestPanelIconConfig();
    QVERIFY(baseChanged.wait(kPatienceMs) && setsChanged.isEmpty());
    // Checked without polling: after this usable answer the requester must not ask again.
    QVERIFY(hasStoppedAsking(requester));
    // A new requester knows the style without having sent a request, so it was stored.
    QCOMPARE(Requester().basePanelIconType(), FreeTagTypeIcon);
}

void MenuListDataTest::guideBubbleAppearsOnce()
{
    // The title is a number rather than a string, so the built-in title stands in for it, while
    // the main text is taken from the reply.
    configureActivity({{"titleText", 5}, {"mainText", "<b>From</b> the server"}});
    const BubbleConfig config = fetchBubbleConfig(BubbleType::Guide);
    QVERIFY(config.isShowBubble);
    QCOMPARE(config.titleText, "Still worried about choosing fonts?");
    QCOMPARE(config.mainText, "<b>From</b> the server");

    standin::remoteconfig::setValue(standin::remoteconfig::kHiddenEntries, "entry/plume/FontOperationBubble",
                                    true);
    QVERIFY(!Requester::canShowBubble(BubbleType::Guide));
    standin::remoteconfig::setValue(standin::remoteconfig::kHiddenEntries, "entry/plume/FontOperationBubble",
                                    {});
    QVERIFY(Requester::canShowBubble(BubbleType::Guide));

    QWidget anchor;
    anchor.setGeometry(300, 100, 40, 20);
    anchor.show();
    // As in a list that is being opened: the flag is stored once the list has been painted.
    QWidget opening;
    storewrites::holdUntilPainted(&opening);
    // The bubble deletes itself after the click below. The QPointer turns null then, which is how
    // the test sees it.
    const QPointer bubble = new VGuideBubbleWidget(&anchor, config.titleText, config.mainText,
                                                   config.acceptText, "Guide", config.reportParams);
    QSignalSpy accepted(bubble.data(), &VBubbleWidgetBase::sigAcceptClicked);
    bubble->showAt(&anchor);
    bubble->show();
    // The bubble hangs centred below its anchor: the middle of the 40 wide anchor is 20, less half
    // of the bubble's 272, and its top is at the anchor's lower edge, 20.
    QCOMPARE(bubble->geometry(), QRect(anchor.mapToGlobal(QPoint(20 - 136, 20)), QSize(272, 328)));
    QVERIFY(!spied<QLabel>(bubble, "Guide_animationLabel")->pixmap(Qt::ReturnByValue).isNull());
    // The answer changes as soon as the bubble is shown, though the stored flag still reads true
    // until the held write is let go by the first paint of the other widget.
    QVERIFY(!Requester::canShowBubble(BubbleType::Guide));
    const QString flag = "zedadedor/plugins/glyphora/v2/guidebubble";
    QVERIFY(vrt::vcc::flushRead(flag, true).toBool());
    opening.show();
    QTRY_VERIFY(!vrt::vcc::flushRead(flag, true).toBool());
    QVERIFY(!pluginSettingValue(flag, true).toBool());
    // Text from the service has to be shown as it is, with its tags visible, so a label that bears
    // it must not interpret markup.
    for (const QLabel *label : bubble->findChildren<QLabel *>())
        QVERIFY(label->text() != config.mainText || label->textFormat() == Qt::PlainText);

    // Going by the signal, this button accepts, whatever its name says.
    QTest::mouseClick(spied<QAbstractButton>(bubble, "GuiderejectButton"), Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QTRY_VERIFY(!bubble);
    QStringList ids;
    for (const QJsonObject &event : eventsWith("ad_name", "Winter"))
        ids << event["event_id"].toString() + event["button_name"].toString();
    QCOMPARE(ids, (QStringList{"47105", "47106view", "47107"}));
}

void MenuListDataTest::downloadBubblesCloseWithTheirAnchor()
{
    QVERIFY(Requester::canShowBubble(BubbleType::Download));
    const BubbleConfig config = fetchBubbleConfig(BubbleType::Download);
    QWidget window;
    auto *anchor = new QLabel("anchor", &window);
    window.show();
    // The bubbles are children of the window but delete themselves when they close, so they are
    // held by pointers that turn null.
    const QList<QPointer<VBubbleWidgetBase>> bubbles{
        new VDownloadBubbleWidget(&window, config.titleText, config.mainText, config.acceptText, "Download",
                                  {}),
        new VOlfFontSetDownloadGuideWidget(&window, "Official")};
    for (VBubbleWidgetBase *bubble : bubbles) {
        bubble->showAt(anchor);
        bubble->show();
        // A label lower than its text needs at its width would cut off wrapped lines.
        for (const QLabel *label : bubble->findChildren<QLabel *>())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
    }
    QVERIFY(spied<QLabel>(bubbles.first(), "Download_animationLabel")->movie()->frameCount() > 1);
    QVERIFY(!Requester::canShowBubble(BubbleType::Download));
    // Hiding the anchor is enough to close both bubbles; it still exists and its window stays
    // open.
    anchor->hide();
    QTRY_VERIFY(!bubbles.first() && !bubbles.last());
    // Outside a menu list they report nothing.
    QVERIFY(eventsWith("module_name", "fontset").isEmpty());
}

// Its first paint comes last in what the first opening of the list waits for.
void MenuListDataTest::bubbleIsPaintedOnceWhenShown()
{
    QWidget window;
    auto *anchor = new QLabel("anchor", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The attribute applies to the whole process, so whatever the bubble does to get a raster
    // surface must leave it as it was.
    const bool forcedRaster = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    auto *bubble = new VGuideBubbleWidget(&window, "Title", "Main text", "Accept", "Guide", {});
    // Installed before the bubble is shown, so that its first paint is counted.
    PaintCount paints(bubble);
    bubble->showAt(anchor);
    // As the list shows it, from a queued call.
    QMetaObject::invokeMethod(bubble, &QWidget::show, Qt::QueuedConnection);
    QTRY_VERIFY(bubble->isVisible());
    QCOMPARE(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets), forcedRaster);
    QCOMPARE(bubble->windowHandle()->surfaceType(), QSurface::RasterSurface);
    QTRY_VERIFY(paints.count > 0);
    // Gives a second paint time to arrive; right after the first one the count would be 1 in any
    // case.
    QTest::qWait(100);
    QCOMPARE(paints.count, 1);
}

// A font made from the family name alone carries a family list of its own, and Qt then looks up fallbacks
// among all installed families when it first draws with it.
void MenuListDataTest::bubbleTextsKeepTheInterfaceFont()
{
    QWidget window;
    window.show();
    const QList<VBubbleWidgetBase *> bubbles{
        new VGuideBubbleWidget(&window, "Title", "Main text", "Accept", "Guide", {}),
        new VDownloadBubbleWidget(&window, "Title", "Main text", "Accept", "Download", {}),
        new VOlfFontSetDownloadGuideWidget(&window, "Official")};
    for (const VBubbleWidgetBase *bubble : bubbles) {
        const QList<VLiteLabel *> labels = bubble->findChildren<VLiteLabel *>();
        // Without this a bubble with no labels would pass the loop below unchecked.
        QVERIFY(labels.size() >= 2);
        for (const VLiteLabel *label : labels) {
            // Built from the bubble's own font, with the size and weight taken from the label, so
            // those two may differ and any other difference fails.
            QFont expected = bubble->font();
            expected.setPixelSize(label->font().pixelSize());
            expected.setBold(label->font().bold());
            QCOMPARE(label->font().families(), expected.families());
            QVERIFY2(label->font() == expected, qPrintable(label->font().toString()));
        }
    }
}

GLYPHORA_TEST_MAIN(MenuListDataTest, VxApplication)
#include "menulistdatatest.moc"
