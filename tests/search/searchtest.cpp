#include "controller/controllerfixture.h"
#include "webapi/fakepage.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "foundation/theme.h"
#include "menulist/kit/fontnames/namepicturestore.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/classic/hotword.h"
#include "search/classic/volfontsearchwebpageapi.h"
#include "search/results/firstletternames.h"
#include "search/results/searchrows.h"
#include "search/results/volfontsearchnativewidget.h"
#include "search/results/volfontsearchtask.h"
#include "search/results/volfretryablemodelitem.h"
#include "search/results/volfsearchfontgallerymodel.h"
#include "search/results/volfsearchfontgalleryview.h"

#include <QDeadlineTimer>

using Model = VOlfSearchFontGalleryModel;

namespace {

constexpr char kNoResultPath[] = "/proxy/cloudfont/pc/v1/search_no_result_recommend";

QStringList titlesOf(const Model &model)
{
    QStringList titles;
    for (int index = 0; index < model.count(); ++index) {
        if (qobject_cast<VOlfSearchTitleModelItem *>(model.element(index)))
            titles << model.element(index)->text();
    }
    return titles;
}

QStringList listedNames(const Model &model)
{
    QStringList names;
    for (const PlumeFont *font : model.listedFonts())
        names << font->name;
    return names;
}

bool searchToTheEnd(Model &model, const QString &keyword)
{
    QSignalSpy finished(&model, &Model::sigStateChanged);
    model.startSearch(keyword, "test");
    return finished.wait(kPatienceMs);
}

void clickLink(Model &model, int index)
{
    model.element(index)->setHoveredOnSubIcon(true);
    model.clickIndex(index);
}

// The pictures that the rows of a one-letter search draw their names from, as a row splits a name whose
// letter matches where it stands.
QVector<NamePictureStore::Key> keysOfFirstRows(const QString &letter)
{
    Model model(nullptr);
    if (!searchToTheEnd(model, letter))
        return {};
    const FontNameDrawInfo look = VOlfGalleryModelItem::plainNameLook();
    const QColor highlight = themePaletteColor("vd-color-text-public");
    QVector<NamePictureStore::Key> keys;
    for (const PlumeFont *font : model.listedFonts().mid(0, Model::kUnfoldedLocalRows)) {
        if (!font->isInstalled)
            continue;
        const int start = font->name.indexOf(letter, 0, Qt::CaseInsensitive);
        const QList<std::pair<QString, QColor>> pieces = {{font->name.left(start), look.color},
                                                          {font->name.mid(start, 1), highlight},
                                                          {font->name.mid(start + 1), look.color}};
        for (const auto &[text, color] : pieces) {
            if (!text.isEmpty())
                keys.append({font->name, font->path, text, color, look.height, look.pixelSize});
        }
    }
    return keys;
}

int keptCount(const QVector<NamePictureStore::Key> &keys)
{
    const NamePictureStore kept(VOlFontPath::getFontCachePath() + "names");
    return int(std::count_if(keys.begin(), keys.end(), [&](const auto &key) { return kept.contains(key); }));
}

// A box that may take the focus, and something else in its window that may have it.
struct FontBoxWindow
{
    FontBoxWindow()
    {
        other->move(0, 40);
        window.show();
        window.activateWindow();
    }

    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
};

class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }

    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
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
        for (int number = 0; number < 10; ++number)
            TestProfile::current().addSystemFont(QString("Quill Home %1").arg(number));
        for (const char *name : {"Quill Away", "Quill Abroad", "小米 MiSans"})
            TestProfile::current().addSystemFont(name);
    }

private slots:
    void cleanup() { service().clearFaults(); }

    void foldedFontsAreListedButGetRowsOnlyWhenExpanded()
    {
        Model model(nullptr);
        QVERIFY(searchToTheEnd(model, "quill home"));
        QVERIFY(!model.expandableTitle());

        QVERIFY(searchToTheEnd(model, "quill"));
        QCOMPARE(titlesOf(model), QStringList({"Local Font (12)", "Recommend Font (8)"}));
        QCOMPARE(model.resultCount(), 20);
        const QStringList listed = listedNames(model);
        const int foldedRowCount = model.count();
        QCOMPARE(listed.size(), 20);

        clickLink(model, 0);
        QCOMPARE(model.count(), foldedRowCount + 2);
        QCOMPARE(listedNames(model), listed);
        clickLink(model, 0);
        QVERIFY(model.element(10)->isVisible() && !model.element(11)->isVisible());
    }

    void viewIsAsHighAsItsShownRows()
    {
        auto *model = new Model(nullptr);
        VOlfSearchFontGalleryView view(model, nullptr);
        model->setParent(&view);
        QVERIFY(searchToTheEnd(*model, "quill"));
        int rowsHeight = 0;
        bool spaced = false;
        for (int index = 0; index < model->count(); ++index) {
            const VGalleryModelAbstractItem *row = model->element(index);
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
        if (!found) {
            service().addFault("/catalogue", {{"status", 500}});
            service().addFault(kNoResultPath, {{"status", 500}});
        }
        QWidget window;
        window.resize(300, 600);
        auto *page = new VOlFontSearchNativeWidget(&window, false, "test");
        page->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const PaintSpy results(page->findChild<VOlfSearchFontGalleryView *>()->galleryView());

        page->search(keyword);
        std::optional<bool> paintedBeforeWrite;
        storewrites::write([&] { paintedBeforeWrite = results.painted; });
        QVERIFY(!paintedBeforeWrite);
        QTRY_VERIFY(paintedBeforeWrite);
        QCOMPARE(*paintedBeforeWrite, found);
    }

    void aliasMatchesFollowEvenWhenTheyRepeat()
    {
        Model model(nullptr);
        QVERIFY(searchToTheEnd(model, "小米"));
        QCOMPARE(titlesOf(model).first(), "Local Font (2)");
    }

    void answersOfAReplacedSearchAreDropped()
    {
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
        QVERIFY(!task.fetchMoreCloud(false));
        QList<qint64> seen;
        connect(&task, &VOlFontSearchTask::sigSearchCloudFinished, this, [&] {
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
        QTest::addColumn<int>("recommendations");
        QTest::addColumn<int>("resultCount");
        QTest::newRow("the recommendations")
            << "quill away" << false << QStringList{"Local Font (1)", "Recommend Font (8)"} << 1 << 9;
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
        service().addFault(kNoResultPath, {{"body", R"({"result": "error"})"}});
        Model model(nullptr);
        QSignalSpy failed(&model, &Model::sigInitFailed);
        model.startSearch(keyword, "test");
        QVERIFY(failed.wait(kPatienceMs));

        service().clearFaults();
        service().clearRequests();
        QSignalSpy finished(&model, &Model::sigStateChanged);
        clickLink(model, model.count() - 1);
        QVERIFY(!model.element(model.count() - 1)->isClickable());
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
        QCOMPARE(titlesOf(model), QStringList{"Recommend Font (8)"});
        QVERIFY(empty.isEmpty());
        for (int index = 0; index < model.count(); ++index)
            QVERIFY(!qobject_cast<VOlfNoSearchResultItem *>(model.element(index)));

        service().clearFaults();
        QSignalSpy finished(&model, &Model::sigStateChanged);
        clickLink(model, 0);
        QVERIFY(finished.wait(kPatienceMs));
        QCOMPARE(titlesOf(model), QStringList{"Cloud Font (1)"});
        QCOMPARE(listedNames(model), QStringList{"Swift"});
        QCOMPARE(model.resultCount(), 1);
    }

    void readsTheHotWord_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("expected");
        const QString list = R"("text_list": [{"keyword": " list "}])";
        QTest::newRow("list") << list << "list manual k";
        QTest::newRow("data comes first")
            << list + R"(, "strategy": "s", "data": {"words": [{"keyword": "data"}]})"
            << "data s k";
        QTest::newRow("empty data hides the list") << list + R"(, "data": {})"
                                                   << "none";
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
        requestHotWord(this, collect);
        QCOMPARE(words.size(), 2);

        setCommonPluginSettingValue("glyphora/hotWord/" + channel, "expireTimeSec",
                                    QDateTime::currentSecsSinceEpoch() - 1);
        requestHotWord(this, collect);
        QCOMPARE(words.size(), 2);
        QVERIFY(eventually([&] { return !readHotWordCache(channel).isEmpty(); }));
    }

    // Each name that the first letter shows would load its face as it is painted, a search of all installed
    // fonts: they are drawn while the box has the focus and the window is idle, and kept for later processes.
    void firstLettersNamesAreDrawnAheadWhileTheBoxHasTheFocus()
    {
        const QVector<NamePictureStore::Key> keys = keysOfFirstRows("q") + keysOfFirstRows("h");
        QCOMPARE(keys.size(), 2 * 10 + 3 * 10);
        QCOMPARE(keptCount(keys), 0);

        FontBoxWindow box;
        QVERIFY(QTest::qWaitForWindowActive(&box.window));
        box.other->setFocus();
        FirstLetterNames names(VOlfSubsetFontDrawer::instance(), box.edit, nullptr);
        QSignalSpy done(&names, &FirstLetterNames::sigDone);
        // Without the focus the box's letters wait.
        QTest::qWait(3 * IdleTurns::kIdleMs);
        QCOMPARE(names.drawnCount(), 0);

        box.edit->setFocus();
        QDeadlineTimer patience(kPatienceMs);
        while (names.drawnCount() == 0 && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A letter typed begins the search; the rest waits until the box has the focus again. A turn ends at
        // the latest when it has to ask for the next letter's matches.
        QTest::keyClick(box.edit, Qt::Key_X);
        const int drawnBeforeTheLetter = names.drawnCount();
        QTest::qWait(3 * IdleTurns::kIdleMs);
        QCOMPARE(names.drawnCount(), drawnBeforeTheLetter);
        QVERIFY(!names.isDone());
        box.other->setFocus();
        box.edit->setFocus();
        QVERIFY(done.wait(kPatienceMs));
        QVERIFY(names.isDone());
        QCOMPARE(keptCount(keys), keys.size());
        const int drawn = names.drawnCount();
        QVERIFY(drawn >= keys.size());

        // A later box, as in a later process, finds them kept.
        box.other->setFocus();
        FirstLetterNames later(VOlfSubsetFontDrawer::instance(), box.edit, nullptr);
        QSignalSpy laterDone(&later, &FirstLetterNames::sigDone);
        box.edit->setFocus();
        QVERIFY(laterDone.wait(kPatienceMs));
        QCOMPARE(later.drawnCount(), 0);
        QCOMPARE(names.drawnCount(), drawn);

        // An install changes what the letters find: the walk begins again when the box next has the focus.
        emit VOlfMenuListController::instance()->sigFontInstalled(PlumeFont());
        QVERIFY(!names.isDone());
        QTest::qWait(3 * IdleTurns::kIdleMs);
        QVERIFY(!names.isDone());
        box.other->setFocus();
        box.edit->setFocus();
        QVERIFY(done.wait(kPatienceMs));
        QCOMPARE(names.drawnCount(), drawn);
    }

    void pageObjectOutlivesItsSection()
    {
        VPopupWidget popup(nullptr);
        popup.show();
        FakePage<VOlFontSearchWebpageApi> page(&popup);
        const QVariantMap font{{"fontName", "Quill Away"}};
        QCOMPARE(page.ask("searchInstalledFont"), "contextArgs.isEmpty()");
        QCOMPARE(page.ask("searchInstalledFont", {{"fontName", ""}}), "fontName.isEmpty()");
        QCOMPARE(page.ask("searchInstalledFont", font).toMap()["total"], 1);
        QCOMPARE(page.ask("setPreVlm", {{"pre_vlm", "a.b"}}), false);
        QCOMPARE(page.ask("enterLivePreview", font).toMap()["status"], false);
        QCOMPARE(page.ask("applyLivePreview", font).toMap()["status"], false);
        QVERIFY(!popup.isVisible());
    }
};

GLYPHORA_TEST_MAIN(SearchTest, VxApplication)
#include "searchtest.moc"
