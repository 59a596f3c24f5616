/*
 * Runs the font search from its task and model up to its view and page object, against a test web
 * service and a profile with a known set of installed fonts. Most tests follow one path: start a
 * search on the model, wait for its state signal, then read titles, listed fonts and counts from
 * its rows. Faults put on the service delay, refuse or replace its answers, and its record of
 * requests shows what a retry asked for. Faults stay until they are cleared, so cleanup() removes
 * them after each test.
 */
#include "controller/controllerfixture.h"
#include "webapi/fakepage.h"

#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/classic/hotword.h"
#include "search/classic/volfontsearchwebpageapi.h"
#include "search/results/searchrows.h"
#include "search/results/volfontsearchnativewidget.h"
#include "search/results/volfontsearchtask.h"
#include "search/results/volfretryablemodelitem.h"
#include "search/results/volfsearchfontgallerymodel.h"
#include "search/results/volfsearchfontgalleryview.h"

#include <QPainter>

using Model = VOlfSearchFontGalleryModel;

namespace {

// The faults and the request count both use this path; if the two differed, a retry could seem to
// have asked for nothing.
constexpr char kNoResultPath[] = "/proxy/cloudfont/pc/v1/search_no_result_recommend";

// Walks all rows, the hidden ones too, and keeps the titles in row order. The count in parentheses
// is part of the title's text, so a comparison checks the number of matches as well.
QStringList titlesOf(const Model &model)
{
    QStringList titles;
    for (int index = 0; index < model.count(); ++index) {
        if (qobject_cast<VOlfSearchTitleModelItem *>(model.element(index)))
            titles << model.element(index)->text();
    }
    return titles;
}

// Takes the names from listedFonts() and not from the rows, so fonts that are folded away and have
// no row yet are included.
QStringList listedNames(const Model &model)
{
    QStringList names;
    for (const PlumeFont *font : model.listedFonts())
        names << font->name;
    return names;
}

// QSignalSpy::wait() counts only signals that arrive after it is called, so the state change has
// to come out of the event loop and not from within startSearch(). Returns false when nothing came
// in kPatienceMs.
bool searchToTheEnd(Model &model, const QString &keyword)
{
    QSignalSpy finished(&model, &Model::sigStateChanged);
    model.startSearch(keyword, "test");
    return finished.wait(kPatienceMs);
}

// clickIndex() gets no mouse position, so the row is first told that the pointer is on its link.
void clickLink(Model &model, int index)
{
    model.element(index)->setHoveredOnSubIcon(true);
    model.clickIndex(index);
}

// Remembers whether a widget has been sent a paint event since the spy was made.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }

    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Once set, the flag stays set whatever events follow. Returning false passes the event
        // on, so the widget still paints itself.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        // Ten "Quill Home" fonts and two other Quill fonts give the 12 local matches for "quill",
        // two more than are shown unfolded. "quill away" matches one of them.
        for (int number = 0; number < 10; ++number)
            TestProfile::current().addSystemFont(QString("Quill Home %1").arg(number));
        for (const char *name : {"Quill Away", "Quill Abroad", "小米 MiSans"})
            TestProfile::current().addSystemFont(name);
    }

private slots:
    // Qt Test runs this after every test function and every data row, also after one that left
    // early at a failed check, so no fault reaches the next test.
    void cleanup() { service().clearFaults(); }

    void foldedFontsAreListedButGetRowsOnlyWhenExpanded()
    {
        Model model(nullptr);
        QVERIFY(searchToTheEnd(model, "quill home"));
        // The ten matches all have rows, so there is no title to unfold.
        QVERIFY(!model.expandableTitle());

        QVERIFY(searchToTheEnd(model, "quill"));
        // 12 installed fonts and 8 recommended ones make the 20 results, folded ones included.
        QCOMPARE(titlesOf(model), QStringList({"Local Font (12)", "Recommend Font (8)"}));
        QCOMPARE(model.resultCount(), 20);
        const QStringList listed = listedNames(model);
        const int foldedRowCount = model.count();
        QCOMPARE(listed.size(), 20);

        clickLink(model, 0);
        // Ten of the 12 local fonts had rows; unfolding adds rows for the other two. The list of
        // fonts was complete before and must not change.
        QCOMPARE(model.count(), foldedRowCount + 2);
        QCOMPARE(listedNames(model), listed);
        clickLink(model, 0);
        // Row 0 is the title and rows 1 to 10 are the first ten fonts. Folding again hides row 11,
        // the first of the two added ones, and does not remove it.
        QVERIFY(model.element(10)->isVisible() && !model.element(11)->isVisible());
    }

    void viewIsAsHighAsItsShownRows()
    {
        auto *model = new Model(nullptr);
        VOlfSearchFontGalleryView view(model, nullptr);
        // The view needs the model in its constructor, so the model is parented to it only
        // afterwards. It lives on the heap because the view then deletes it.
        model->setParent(&view);
        QVERIFY(searchToTheEnd(*model, "quill"));
        int rowsHeight = 0;
        bool spaced = false;
        for (int index = 0; index < model->count(); ++index) {
            const VGalleryModelAbstractItem *row = model->element(index);
            // Hidden rows stay in the model and must not count towards the height.
            if (row->isVisible()) {
                rowsHeight += row->sizeHint().height();
                spaced = spaced || row->vSpace() > 0;
            }
        }
        // Some rows have spacing, which the height leaves out.
        QVERIFY(spaced);
        QCOMPARE(view.sizeHint().height(), 25 + rowsHeight);
    }

    // A store write that comes while a search is under way, as the answer to what the popup asked as it
    // opened, waits until the results have been painted, and no longer than they may come.
    void storeWritesWaitForTheResults_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("found");
        QTest::newRow("results") << "quill" << true;
        QTest::newRow("nothing to show") << "nowhere to be found" << false;
    }

    void storeWritesWaitForTheResults()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, found);
        // The keyword matches no installed font, but the catalogue and the recommendations could
        // each still bring rows, so both have to fail.
        if (!found) {
            service().addFault("/catalogue", {{"status", 500}});
            service().addFault(kNoResultPath, {{"status", 500}});
        }
        QWidget window;
        window.resize(300, 600);
        auto *page = new VOlFontSearchNativeWidget(&window, false, "test");
        page->resize(window.size());
        window.show();
        // A window that is not exposed gets no paint events, and the wait for the results to be
        // painted would have nothing to see.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const PaintSpy results(page->findChild<VOlfSearchFontGalleryView *>()->galleryView());

        page->search(keyword);
        // Empty means that the write has not run; otherwise it tells whether the results had been
        // painted when it ran.
        std::optional<bool> paintedBeforeWrite;
        storewrites::write([&] { paintedBeforeWrite = results.painted; });
        // The event loop has not run since the search began, so a value here would mean that the
        // write was not held back.
        QVERIFY(!paintedBeforeWrite);
        QTRY_VERIFY(paintedBeforeWrite);
        // With results the paint comes first. With nothing to show the write still runs, though no
        // paint preceded it.
        QCOMPARE(*paintedBeforeWrite, found);
    }

    void aliasMatchesFollowEvenWhenTheyRepeat()
    {
        Model model(nullptr);
        QVERIFY(searchToTheEnd(model, "小米"));
        // initMain() adds one font with this word in its name, while the title counts two matches.
        QCOMPARE(titlesOf(model).first(), "Local Font (2)");
    }

    void answersOfAReplacedSearchAreDropped()
    {
        // Lato's answer is held for 300 ms and Swift's for 900 ms, so a Lato answer still under
        // way when "swift" starts arrives while Swift's is awaited. It must add neither a title
        // nor a font.
        service().addFault("/catalogue", {{"contains", "lato"}, {"delayMs", 300}});
        service().addFault("/catalogue", {{"contains", "swift"}, {"delayMs", 900}});
        Model model(nullptr);
        model.startSearch("quill", "test");
        model.startSearch("lato", "test");
        QVERIFY(eventually([&] { return model.count() > 0; }));
        QVERIFY(searchToTheEnd(model, "swift"));
        QCOMPARE(titlesOf(model), QStringList{"Cloud Font (1)"});
        QCOMPARE(listedNames(model), QStringList{"Swift"});
    }

    void countersAreUpToDateWhenAPageIsAnnounced()
    {
        VOlFontSearchTask task("swift", "test");
        // Before searchCloud() there is no search to continue, so the request for more is refused.
        QVERIFY(!task.fetchMoreCloud(false));
        QList<qint64> seen;
        connect(&task, &VOlFontSearchTask::sigSearchCloudFinished, this, [&] {
            // The counters are read inside the slot, so they must be brought up to date before the
            // signal goes out; reading them after the wait would not show a late update.
            seen = {task.cloudTotal(), task.cloudFetched()};
        });
        QCOMPARE(task.searchCloud(), S_OK);
        QVERIFY(eventually([&] { return !seen.isEmpty(); }));
        QCOMPARE(seen, QList<qint64>({1, 1}));
    }

    void retryingWhatFailedTakesOneClick_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("cloudFails");
        QTest::addColumn<QStringList>("titles");
        // The number of requests for recommendations that the retry makes, not counting those of
        // the first search.
        QTest::addColumn<int>("recommendations");
        QTest::addColumn<int>("resultCount");
        QTest::newRow("the recommendations")
            << "quill away" << false << QStringList{"Local Font (1)", "Recommend Font (8)"} << 1 << 9;
        // The repeated cloud search finds Swift, so there is a result and the recommendations are
        // not asked for again: 0 requests and 1 result. In the row above, 1 local and 8
        // recommended fonts make 9.
        QTest::newRow("the cloud search and the recommendations")
            << "swift" << true << QStringList{"Cloud Font (1)"} << 0 << 1;
    }

    void retryingWhatFailedTakesOneClick()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, cloudFails);
        QFETCH(QStringList, titles);
        if (cloudFails)
            service().addFault("/catalogue", {{"status", 500}});
        // This answer arrives without an HTTP error; its "result" field alone makes it a failure.
        service().addFault(kNoResultPath, {{"body", R"({"result": "error"})"}});
        Model model(nullptr);
        QSignalSpy failed(&model, &Model::sigInitFailed);
        model.startSearch(keyword, "test");
        QVERIFY(failed.wait(kPatienceMs));

        service().clearFaults();
        // Forgets the requests of the failed search, so that the counts below are those of the
        // retry.
        service().clearRequests();
        QSignalSpy finished(&model, &Model::sigStateChanged);
        clickLink(model, model.count() - 1);
        QVERIFY(!model.element(model.count() - 1)->isClickable());
        // The row has stopped being clickable while the retry runs, so this second click must not
        // send another request; the counts below would show it.
        clickLink(model, model.count() - 1);
        QVERIFY(finished.wait(kPatienceMs));
        QCOMPARE(titlesOf(model), titles);
        QTEST(int(service().requests(kNoResultPath).size()), "recommendations");
        QCOMPARE(service().requests("/catalogue").size(), cloudFails ? 1 : 0);
        QTEST(model.resultCount(), "resultCount");
    }

    void failedCloudSearchIsNotAnEmptyResult_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << QJsonObject{{"status", 500}};
        // An answer that is not JSON has to count as a failure too, and not as a search that found
        // nothing.
        QTest::newRow("a page for an answer") << QJsonObject{{"body", "<html><body>Sorry</body></html>"}};
    }

    void failedCloudSearchIsNotAnEmptyResult()
    {
        QFETCH(QJsonObject, fault);
        service().addFault("/catalogue", fault);
        Model model(nullptr);
        QSignalSpy empty(&model, &Model::sigLocalResultEmpty);
        QVERIFY(searchToTheEnd(model, "swift"));
        const auto *cloud = qobject_cast<VOlfSearchCloudLoadingModelItem *>(model.element(0));
        QVERIFY(cloud && cloud->state() == VOlfRetryableModelItem::Failed);
        // Only the catalogue fails, so the recommendations still come and stand below the failed
        // cloud row, which offers the retry.
        QCOMPARE(titlesOf(model), QStringList{"Recommend Font (8)"});
        QVERIFY(empty.isEmpty());
        for (int index = 0; index < model.count(); ++index)
            QVERIFY(!qobject_cast<VOlfNoSearchResultItem *>(model.element(index)));

        service().clearFaults();
        QSignalSpy finished(&model, &Model::sigStateChanged);
        clickLink(model, 0);
        QVERIFY(finished.wait(kPatienceMs));
        // Once the cloud search succeeds, its font takes the place of both the failed row and the
        // recommendations.
        QCOMPARE(titlesOf(model), QStringList{"Cloud Font (1)"});
        QCOMPARE(listedNames(model), QStringList{"Swift"});
        QCOMPARE(model.resultCount(), 1);
    }

    void readsTheHotWord_data()
    {
        QTest::addColumn<QString>("element");
        // Keyword, policy and key joined by spaces, or "none" when the reply holds no word. The
        // first row shows that spaces around the keyword are cut off and that a word from the list
        // gets the policy "manual".
        QTest::addColumn<QString>("expected");
        const QString list = R"("text_list": [{"keyword": " list "}])";
        QTest::newRow("list") << list << "list manual k";
        QTest::newRow("data comes first")
            << list + R"(, "strategy": "s", "data": {"words": [{"keyword": "data"}]})"
            << "data s k";
        // The presence of "data" decides, not what is in it: there is no falling back to the list.
        QTest::newRow("empty data hides the list") << list + R"(, "data": {})"
                                                   << "none";
        // A blank keyword becomes an empty one but still counts as a word, hence the leading space
        // from the join. A missing keyword gives no word at all.
        QTest::newRow("blank word") << R"("text_list": [{"keyword": " "}])"
                                    << " manual k";
        QTest::newRow("no word") << R"("text_list": [{}])"
                                 << "none";
    }

    void readsTheHotWord()
    {
        QFETCH(QString, element);
        const QString body = R"({"data": [{"mk_key": "k", "config": {"material": [{"element": {%1}}]}}]})";
        const std::optional<HotWord> word = parseHotWordReply(body.arg(element).toUtf8());
        QTEST(word ? QStringList({word->keyword, word->policy, word->mkKey}).join(' ') : "none", "expected");
    }

    void staleHotWordIsAskedForAgain()
    {
        const QString channel = "ZTXLSS1003";
        QStringList words;
        const auto collect = [&](const HotWord &word) { words << word.keyword; };
        requestHotWord(this, collect);
        QVERIFY(eventually([&] { return words.size() == 1; }));
        // The event loop does not run between this call and the check, so the second word has to
        // come from the cache before the call returns.
        requestHotWord(this, collect);
        QCOMPARE(words.size(), 2);

        // Moves the expiry one second into the past, so the cached word may no longer be handed
        // out at once.
        setCommonPluginSettingValue("glyphora/hotWord/" + channel, "expireTimeSec",
                                    QDateTime::currentSecsSinceEpoch() - 1);
        requestHotWord(this, collect);
        QCOMPARE(words.size(), 2);
        QVERIFY(eventually([&] { return !readHotWordCache(channel).isEmpty(); }));
    }

    // A letter's local rows are painted with each name in its own face, drawn from its file: nothing follows
    // in a later turn for them to wait for.
    void lettersRowsAreInTheirFacesAtTheFirstPaint()
    {
        Model model(nullptr);
        QVERIFY(searchToTheEnd(model, "q"));
        QSignalSpy updated(VOlfSubsetFontDrawer::instance(), &VOlfSubsetFontDrawer::sigUpdated);
        const auto paintedRows = [&model] {
            QList<QImage> rows;
            for (int index = 0; index < model.count(); ++index) {
                auto *row = qobject_cast<VOlfGalleryModelItem *>(model.element(index));
                // Rows without a font, hidden rows and fonts that are not installed are left out,
                // because only installed fonts can be drawn from a file at once.
                if (!row || !row->isVisible() || !row->fontData()->isInstalled)
                    continue;
                QImage image(VOlfGalleryModelItem::rowSize(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                row->drawItem(&painter, image.rect(), VGalleryViewType::Default);
                rows << image;
            }
            return rows;
        };
        const QList<QImage> first = paintedRows();
        QCOMPARE(first.size(), Model::kUnfoldedLocalRows);
        QCoreApplication::processEvents();
        QCOMPARE(updated.size(), 0);
        // Any face that arrived after the first paint would change some pixels in the second one.
        QCOMPARE(paintedRows(), first);
    }

    void pageObjectOutlivesItsSection()
    {
        VPopupWidget popup(nullptr);
        popup.show();
        FakePage<VOlFontSearchWebpageApi> page(&popup);
        const QVariantMap font{{"fontName", "Quill Away"}};
        // A refused call answers with the text of the condition that stopped it.
        QCOMPARE(page.ask("searchInstalledFont"), "contextArgs.isEmpty()");
        QCOMPARE(page.ask("searchInstalledFont", {{"fontName", ""}}), "fontName.isEmpty()");
        QCOMPARE(page.ask("searchInstalledFont", font).toMap()["total"], 1);
        QCOMPARE(page.ask("setPreVlm", {{"pre_vlm", "a.b"}}), false);
        QCOMPARE(page.ask("enterLivePreview", font).toMap()["status"], false);
        QCOMPARE(page.ask("applyLivePreview", font).toMap()["status"], false);
        // The popup was shown at the start and is hidden after these calls, although both preview
        // calls reported a false status.
        QVERIFY(!popup.isVisible());
    }
};

GLYPHORA_TEST_MAIN(SearchTest, VxApplication)
#include "searchtest.moc"
