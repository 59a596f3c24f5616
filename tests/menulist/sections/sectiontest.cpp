/*
 * Builds real sections, buttons, scroll bars, tooltips and banners inside a fake menu list, drives
 * them with mouse, key and scroll input, and checks both what shows and which events were logged.
 * Helpers make the fonts and put them in a section, either with one row per font or with a row
 * pool that makes rows near the visible part. Each test starts from a signed-in session, a new
 * window and list and a new event log, and leaves through a cleanup that drops the window and the
 * service's faults. Effects that arrive through the event loop are awaited, while plain checks
 * right after an action require it to have worked at once.
 */
#include "foundation/extendresource.h"
#include "foundation/host/nuolite/vliteclickablelabel.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/look/look.h"
#include "host/session/session.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/sections/volfbatchdownloadbutton.h"
#include "menulist/kit/sections/volfcomponenttitlebar.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltip.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbannerwidget.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/kit/widgets/volfverticalscrollbar.h"
#include "menulist/kitfixture.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

using Batch = VOlfBatchDownloadButton;
using Row = VOlfGalleryModelItem;
using Section = VOlfComponentView;
using standin::Session;

// Each entry comes from its own cloudFont() call, because the tests address single fonts by id for
// faults, installers and reports.
QList<PlumeFont> cloudFonts(int count)
{
    QList<PlumeFont> fonts;
    while (fonts.size() < count)
        fonts.append(cloudFont());
    return fonts;
}

// Rows go to the end of the model, so a second call extends a filled section: tagsFilterRows()
// finds its third font at element(2).
void fill(Section *section, const QList<PlumeFont> &fonts)
{
    for (const PlumeFont &font : fonts)
        section->galleryModel()->addElement(new Row(section->galleryModel(), font));
}

// The number in the name is the list's size before the append, so it equals the font's index:
// index 119 gives "Font 0119". Tests rely on this to tell from a name which place of the list they
// see.
QList<PlumeFont> localFonts(int count)
{
    QList<PlumeFont> fonts;
    while (fonts.size() < count)
        fonts.append(localFont(QString("Font %1").arg(fonts.size(), 4, 10, QLatin1Char('0'))));
    return fonts;
}

// A section of all fonts in a scrolling list that shows about ten rows.
struct ScrolledSection
{
    // The list must already have a layout. Both modes get the same size, name and title, so their
    // pictures can be compared pixel by pixel.
    ScrolledSection(QWidget *list, const QList<PlumeFont> &fonts, bool pooled)
        : area(new QScrollArea(list))
        , section(new Section)
    {
        area->setFixedSize(290, 260);
        area->setFrameShape(QFrame::NoFrame);
        // The area will not size its content, so the section has to take its own size with
        // adjustSize() below, once pending events have been handled.
        area->setWidgetResizable(false);
        section->setName("ViewAll");
        section->setTitle("Title");
        // With a pool, the section gets a function that makes a row and the whole font list, and
        // decides itself how many rows exist. Without one, every font gets its row here.
        if (pooled) {
            section->poolRows(
                [model = section->galleryModel()](const PlumeFont &font) { return new Row(model, font); });
            section->rowPool()->setFonts(fonts, [](const Row *) { return true; });
        } else {
            fill(section, fonts);
        }
        area->setWidget(section);
        list->layout()->addWidget(area);
        area->show();
        section->show();
        QCoreApplication::processEvents();
        section->adjustSize();
    }

    // The scroll bar clamps the value to its range.
    void scrollTo(int value) const { area->verticalScrollBar()->setValue(value); }
    // Grabs only the visible part, without the area's own scroll bars.
    QImage grab() const { return area->viewport()->grab().toImage(); }
    // An empty string means that no row is hovered.
    QString hovered() const
    {
        const Row *row = section->galleryModel()->hoveredRow();
        return row ? row->fontName() : QString();
    }
    // Hands the event straight to the view, so the result does not depend on which window has the
    // keyboard focus.
    void press(Qt::Key key) const
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        section->galleryView()->handleKeyPress(&event);
    }

    // Both are plain pointers: the list's layout makes the area a child of the list, and the area
    // owns the section. They die with the window in cleanup(), not with this struct.
    QScrollArea *area;
    Section *section;
};

// False both when the page was not made and when it is hidden. isVisible() also needs every
// ancestor to be shown, so the section must be on screen.
bool showsPage(const Section *section, const QString &page)
{
    const auto *widget = section->findChild<QWidget *>("VOlfLoadingStatusWidget_" + page);
    return widget && widget->isVisible();
}

// Rests the mouse on a point and returns the widget's tooltip window.
VOlfToolTip *askForToolTip(QWidget *widget, const QPoint &pos)
{
    // The cursor is really moved, so code that asks for its position agrees with the event sent
    // next. Sending the event directly also skips Qt's delay before a tooltip.
    QCursor::setPos(widget->mapToGlobal(pos));
    QHelpEvent request(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &request);
    // Only direct children count, so a tooltip that belongs to a nested widget is not taken for
    // this one's. The result is null if the widget has no such window; callers use it unchecked,
    // even where they expect it to be hidden.
    return widget->findChild<VOlfToolTip *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Qt Test runs the private slots in order: initTestCase() once, then init() and cleanup() around
// every test and every row of its _data() function. State must therefore be set up in init(), not
// carried over from one test to the next.
class SectionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void collapsesByMouseAndKey();
    void tagsFilterRows();
    void statusPagesReplaceRows();
    void longFillIsOneUpdate();
    void fontSetReportsItsSide();
    void pooledRowsLookAsAllRowsDo_data();
    void pooledRowsLookAsAllRowsDo();
    void pooledRowsAreWalkedByKeysToBothEnds();
    void pooledRowsReportAndFilterAllFonts();
    void pooledRowKeepsItsDownloadOutOfSight_data();
    void pooledRowKeepsItsDownloadOutOfSight();

    void batchRunsThreeAtATime();
    void batchSurvivesRefusalsAndRetries();
    void batchIsNotCompleteWithAFontMissing();
    void batchNeedsLoginToStartAndToContinue();

    void scrollBarComesAndGoesOverTheContent();
    void stripFadesWhereItGoesOn();
    void oneToolTipAtATime();
    void bubbleIsUsableAndClosesWithItsPopup();
    void bannerSignalsItsLinkAndItsButton();

private:
    Section *addSection(const QString &name, const QList<PlumeFont> &fonts);
    Batch *addFontSet(const QList<PlumeFont> &fonts, const QString &name = {});
    int downloading(const QList<PlumeFont> &fonts) const;
    QStringList reported(const QString &id, const QString &field) const { return m_log.reported(id, field); }

    // Owns the whole widget tree of a test.
    std::unique_ptr<VxMainWindow> m_window;
    // A child of m_window, so it is valid only from init() until cleanup() resets the window.
    FakeMenuList *m_list = nullptr;
    EventLog m_log;
};

void SectionTest::initTestCase()
{
    // Done once, before the first widget is made.
    look::install();
    registerExtendResource();
}

void SectionTest::init()
{
    // batchNeedsLoginToStartAndToContinue() leaves the session signed out, so each test restores
    // the sign-in itself. It may finish later, hence the wait; if that fails, Qt Test skips the
    // test's body.
    if (!Session::instance()->isSignedIn())
        Session::instance()->signIn("1001");
    QVERIFY(eventually([] { return Session::instance()->isSignedIn(); }));
    m_window = std::make_unique<VxMainWindow>();
    // Qt::Tool makes the list a window of its own, though the main window still owns it.
    // SetFixedSize lets it follow its layout's size hint when sections are added, collapsed or
    // expanded.
    m_list = new FakeMenuList(m_window.get(), Qt::Tool);
    (new QVBoxLayout(m_list))->setSizeConstraint(QLayout::SetFixedSize);
    m_list->show();
    // Replaced last, after the sign-in and the list's own show, so that a test can compare whole
    // lists of reported values.
    m_log = {};
}

void SectionTest::cleanup()
{
    // Runs after a failed test too. Deleting the window takes the list and its sections along, and
    // clearing the faults keeps a delay or an error status from reaching the next test's
    // downloads.
    m_window.reset();
    service().clearFaults();
}

// Returns a section that is filled, shown and laid out. Handling the events and then activating
// the layout settles the geometry, so callers may read sizes and send clicks at once.
Section *SectionTest::addSection(const QString &name, const QList<PlumeFont> &fonts)
{
    auto *section = new Section(m_list);
    section->setName(name);
    section->setTitle("Title");
    fill(section, fonts);
    m_list->layout()->addWidget(section);
    section->show();
    QCoreApplication::processEvents();
    m_list->layout()->activate();
    return section;
}

Batch *SectionTest::addFontSet(const QList<PlumeFont> &fonts, const QString &name)
{
    Section *section = addSection(name, fonts);
    Batch *button = createBatchDownloadButton(section);
    section->setTitleRightWidget(button, false);
    return button;
}

// Asks the list for each font's installer, so it counts what really runs at this moment, whatever
// the button's text says.
int SectionTest::downloading(const QList<PlumeFont> &fonts) const
{
    return int(std::count_if(fonts.begin(), fonts.end(), [this](const PlumeFont &font) {
        return m_list->fontInstaller(font)->isInstalling();
    }));
}

void SectionTest::collapsesByMouseAndKey()
{
    const QList<PlumeFont> fonts = cloudFonts(2);
    Section *section = addSection("ViewAll", fonts);
    auto *button = new VOlfButton;
    section->setTitleRightWidget(button, true);
    QVERIFY(eventually([&] { return button->isVisible(); }));
    // itemGeometry() is in global coordinates, so the first row must start where the view's own
    // origin lies on the screen.
    QCOMPARE(section->itemGeometry(0).topLeft(), section->galleryView()->mapToGlobal({}));
    const int fullHeight = section->sizeHint().height();
    QSignalSpy resized(section, &Section::sigSizeUpdated);

    QTest::mouseClick(section->titleBar(), Qt::LeftButton, {}, {30, 12});
    QVERIFY(!section->galleryView()->isVisible() && !button->isVisible());
    QVERIFY(section->sizeHint().height() < fullHeight);
    // A collapsed section gives an empty rectangle rather than the row's last place.
    QVERIFY(section->itemGeometry(0).isEmpty());
    QTest::keyClick(section->titleBar(), Qt::Key_Return);
    QVERIFY(section->galleryView()->isVisible() && button->isVisible());
    QCOMPARE(section->sizeHint().height(), fullHeight);
    // One size signal for the click and one for the key.
    QCOMPARE(resized.size(), 2);

    // The owner's own change is silent, and a bar that is not expandable ignores the user.
    section->setExpanded(false, true);
    section->setExpandable(false);
    QTest::keyClick(section->titleBar(), Qt::Key_Return);
    QVERIFY(!section->isExpanded());
    QCOMPARE(resized.size(), 2);

    // One entry each: the silent collapse just above added no second one.
    QCOMPARE(reported("47113", "element_name"), {"all_packup_btn"});
    QCOMPARE(reported("47112", "element_name"), {"all_uppackup_btn"});
    // The shown rows were reported twice, when the section first appeared and when the Return key
    // opened it again. Each uuid here is the font's id followed by "1".
    const QString uuids = fonts[0].id + "1;" + fonts[1].id + "1";
    QCOMPARE(reported("15836", "resource_uuid"), QStringList({uuids, uuids}));

    // The same name under another id is another resource.
    PlumeFont reissued = fonts[1];
    // The row gets its new font while the section is collapsed. Opening it reports the rows again
    // although the change is silent, and the second id must be the new one even though the name
    // has not changed.
    reissued.id += '0';
    section->galleryModel()->itemAt(1)->setFont(reissued);
    section->setExpandable(true);
    section->setExpanded(true, true);
    QCOMPARE(reported("15836", "resource_id").last(), fonts[0].id + ';' + reissued.id);
}

void SectionTest::tagsFilterRows()
{
    Section *section = addSection("ViewAll", {localFont("A"), localFont("B")});
    section->addFilterTag("All", [](Row *) { return true; });
    section->addFilterTag("None", [](Row *) { return false; });
    section->addFilterTag("Only B", [](Row *row) { return row->fontName() == "B"; });
    // The first tag added becomes the current one without a call to setCurrentTag().
    QCOMPARE(section->currentTag(), "All");

    section->setCurrentTag("None");
    QVERIFY(showsPage(section, "NoMatch"));
    QTest::mouseClick(section->tagButtons().last(), Qt::LeftButton);
    QVERIFY(section->galleryView()->isVisible());
    // The report holds only the rows that pass the current tag. The tag itself is reported whether
    // it was set by code or by a click.
    QCOMPARE(reported("15836", "resource_name").last(), "B");
    QCOMPARE(reported("47120", "tab_name"), QStringList({"None", "Only B"}));
    fill(section, {localFont("C")});
    // "Only B" is still current, so a row added now has to be filtered as it arrives.
    QVERIFY(!section->galleryModel()->element(2)->isVisible());

    // A tag's own click may replace the tags.
    connect(section, &Section::sigFilterTagClicked, section, [section] {
        // This deletes or detaches the tag buttons while the click of one of them is still being
        // handled, so the section must not touch that button afterwards. One button remaining
        // below shows that the old ones are no longer children, not merely hidden.
        section->clearFilterTags();
        section->addFilterTag("New", [](Row *) { return true; });
    });
    QTest::mouseClick(section->tagButtons().first(), Qt::LeftButton);
    QCOMPARE(section->findChildren<VOlfButton *>().size(), 1);
    QCOMPARE(section->currentTag(), "New");
}

void SectionTest::pooledRowsLookAsAllRowsDo_data()
{
    // The share is a part of the scroll range, from 0 at the top to 1 at the end.
    QTest::addColumn<double>("share");
    QTest::newRow("top") << 0.0;
    QTest::newRow("a little down") << 0.01;
    QTest::newRow("middle") << 0.5;
    QTest::newRow("end") << 1.0;
}

// Uses a section with all 600 rows as the model for a pooled one. Height, scroll range, picture
// and the row found under a point must agree, though the pool holds only a fraction of the rows.
void SectionTest::pooledRowsLookAsAllRowsDo()
{
    QFETCH(double, share);
    const QList<PlumeFont> fonts = localFonts(600);
    const ScrolledSection all(m_list, fonts, false);
    const ScrolledSection pooled(m_list, fonts, true);
    QVERIFY(eventually([&] { return pooled.section->height() == all.section->height(); }));
    const int value = qRound(share * all.area->verticalScrollBar()->maximum());
    all.scrollTo(value);
    pooled.scrollTo(value);
    // setValue() clamps, so a pooled list with too short a range would fail here rather than show
    // another place.
    QCOMPARE(pooled.area->verticalScrollBar()->value(), value);

    // The pool may make its rows after the scroll, so the picture is compared until it matches.
    QVERIFY(eventually([&] { return pooled.grab() == all.grab(); }));
    // About three screens of rows are made, wherever the list is.
    QVERIFY(pooled.section->galleryModel()->count() < 60);
    // The middle of the row that lies in the middle of the sight.
    const VGalleryView *view = all.section->galleryView();
    // Measured between the tops of two neighbours, so any gap between rows is included.
    const int pitch = view->itemGemetry(1).top() - view->itemGemetry(0).top();
    // Integer division snaps the point to the top of its row, and half a pitch then leads to the
    // row's middle, away from borders. With a pitch of 26 and a y of 1290: 1290 / 26 = 49, 49 * 26
    // + 13 = 1287. The 130 is half of the 260 high area, as 145 is half its width.
    const int middle = view->mapFrom(all.section, QPoint(0, value + 130)).y() / pitch * pitch + pitch / 2;
    const auto nameAt = [&](const ScrolledSection &list) {
        const Row *row =
            list.section->galleryModel()->itemAt(list.section->galleryView()->indexAt({145, middle}));
        return row ? row->fontName() : QString();
    };
    // Without this, two empty names would pass as equal.
    QVERIFY(!nameAt(all).isEmpty());
    QCOMPARE(nameAt(pooled), nameAt(all));
}

// The pool must follow the hovered row. 120 steps go well beyond the fewer than 60 rows that may
// exist at once, so the walk succeeds only if new rows are made ahead of it.
void SectionTest::pooledRowsAreWalkedByKeysToBothEnds()
{
    const ScrolledSection pooled(m_list, localFonts(300), true);
    VOlfGalleryModel *rows = pooled.section->galleryModel();
    rows->hoverIndex(rows->reachEnd(false));
    QCOMPARE(pooled.hovered(), "Font 0000");
    for (int step = 1; step <= 120; ++step) {
        pooled.press(Qt::Key_Down);
        QCOMPARE(pooled.hovered(), QString("Font %1").arg(step, 4, 10, QLatin1Char('0')));
    }
    pooled.press(Qt::Key_Up);
    QCOMPARE(pooled.hovered(), "Font 0119");

    // Entering the list from below, or going down past its end.
    rows->hoverIndex(rows->reachEnd(true));
    // A jump from the upper part straight to the last font, whose row need not have existed
    // before.
    QCOMPARE(pooled.hovered(), "Font 0299");
    QSignalSpy atBottom(pooled.section->galleryView(), &VGalleryView::reachToViewBottom);
    pooled.press(Qt::Key_Down);
    // At the last font the key moves nothing: the view signals its bottom once and the hover
    // stays.
    QCOMPARE(atBottom.size(), 1);
    QCOMPARE(pooled.hovered(), "Font 0299");
    QVERIFY(rows->count() < 60);
}

// Filters and reports must work on the fonts themselves, because most of the 400 have no row to
// ask.
void SectionTest::pooledRowsReportAndFilterAllFonts()
{
    const QList<PlumeFont> fonts = localFonts(400);
    const ScrolledSection pooled(m_list, fonts, true);
    Section *section = pooled.section;
    section->addFontFilterTag("All", [](const PlumeFont &) { return true; });
    section->addFontFilterTag("Odd",
                              [](const PlumeFont &font) { return font.name.back().digitValue() % 2 == 1; });
    section->addFontFilterTag("None", [](const PlumeFont &) { return false; });
    section->applyCurrentTagFilter();
    // Closing silently and opening again makes the section report its fonts afresh, now with the
    // tags in place.
    section->setExpanded(false, true);
    section->setExpanded(true, false);
    QStringList names;
    for (const PlumeFont &font : fonts)
        names.append(font.name);
    QCOMPARE(reported("15836", "resource_name").last(), names.join(';'));
    // Local fonts have no id and no rid, only their places.
    QCOMPARE(reported("15836", "resource_uuid").last(), QString("1;").repeated(fonts.size()).chopped(1));
    QCOMPARE(reported("15836", "rid").last(), QString(fonts.size() - 1, ';'));
    QCOMPARE(reported("15836", "recall_score").last(), QString(fonts.size() - 1, ';'));

    section->setCurrentTag("Odd");
    // Half of the 400 names end in an odd digit.
    QCOMPARE(reported("15836", "resource_name").last().split(';').size(), 200);
    // The pitch below is derived from the view's height, so the view must first have shrunk to the
    // 200 filtered fonts.
    QVERIFY(eventually([&] {
        return section->galleryView()->height() == pooled.section->galleryView()->sizeHint().height();
    }));
    const int pitch = section->galleryView()->height() / 200;
    // Proves that the division left no remainder, so that row n really starts at n * pitch.
    QCOMPARE(pitch * 200, section->galleryView()->height());
    section->adjustSize();
    // Puts filtered row 150 at the top of the visible part. The odd fonts are 0001, 0003, 0005 and
    // so on, so row n shows number 2n + 1, and row 150 shows 301.
    pooled.scrollTo(section->galleryView()->mapTo(section, QPoint()).y() + pitch * 150);
    QVERIFY(eventually([&] {
        const Row *row =
            section->galleryModel()->itemAt(section->galleryView()->indexAt({10, pitch * 150 + 5}));
        return row && row->fontName() == "Font 0301";
    }));

    section->setCurrentTag("None");
    QVERIFY(showsPage(section, "NoMatch"));
    section->setCurrentTag("All");
    QVERIFY(section->galleryView()->isVisible());
}

void SectionTest::pooledRowKeepsItsDownloadOutOfSight_data()
{
    // Two ways in which a row kept only for its download may be let go.
    QTest::addColumn<bool>("installerGoes");
    QTest::newRow("until the download ends") << false;
    QTest::newRow("until its installer goes") << true;
}

void SectionTest::pooledRowKeepsItsDownloadOutOfSight()
{
    QFETCH(bool, installerGoes);
    const PlumeFont cloud = cloudFont();
    // The delay has to outlast all the scrolling below: ended.wait() needs the success signal to
    // arrive after it is called.
    service().addFault("/files/fonts/" + cloud.id, {{"delayMs", 1500}});
    const ScrolledSection pooled(m_list, QList<PlumeFont>{cloud} + localFonts(300), true);
    RowPool *pool = pooled.section->rowPool();
    // The QPointer turns null when the row is destroyed, which is how the test tells a row that is
    // out of the pool's reach from one that is gone.
    const QPointer<const Row> row = pool->madeRow(0);
    QVERIFY(row && row->fontName() == cloud.name);
    QSignalSpy ended(m_list->fontInstaller(cloud), &VOlfPlumeFontInstaller::sigDownloadSucceeded);
    m_list->fontInstaller(cloud)->install([](bool) {});
    QVERIFY(row->isDownloading());

    const int bottom = pooled.area->verticalScrollBar()->maximum();
    pooled.scrollTo(bottom);
    // madeRow(0) is null once the first font has no row in place. The row object itself must live
    // on, because its download still runs.
    QVERIFY(eventually([&] { return !pool->madeRow(0); }));
    QVERIFY(row && row->isDownloading());
    pooled.scrollTo(0);
    QVERIFY(eventually([&] { return pool->madeRow(0); }));
    // Scrolling back must bring the same object again, not a second row for the same download.
    QCOMPARE(pool->madeRow(0), row);

    pooled.scrollTo(bottom);
    QVERIFY(eventually([&] { return !pool->madeRow(0); }));
    // Either event ends the reason to keep the unseen row, so it must be destroyed without being
    // scrolled back into sight.
    if (installerGoes)
        delete m_list->fontInstaller(cloud);
    else
        QVERIFY(ended.wait(kPatienceMs));
    QVERIFY(eventually([&] { return !row; }));
    pooled.scrollTo(0);
    // A new row has to read its state from the font's present installer: plain after the old
    // installer was deleted, installed after the download ended.
    if (installerGoes) {
        QVERIFY(eventually([&] { return pool->madeRow(0); }));
        QVERIFY(!pool->madeRow(0)->isDownloading() && !pool->madeRow(0)->isInstalled());
    } else {
        QVERIFY(eventually([&] { return pool->madeRow(0) && pool->madeRow(0)->isInstalled(); }));
    }
}

void SectionTest::statusPagesReplaceRows()
{
    Section *section = addSection("ViewOnline", {localFont()});
    // What the title bar and margins take, so that the height of a status page can be checked on
    // its own below.
    const int heightWithoutRows = section->sizeHint().height() - section->galleryView()->height();
    section->setLoadStatus(Section::Loading);
    QVERIFY(showsPage(section, "Loading"));

    section->setExpanded(false, true);
    // Set while collapsed: the page must wait and then show when the section opens, in place of
    // "Loading".
    section->setLoadStatus(Section::LoadFailed);
    section->setExpanded(true, true);
    QVERIFY(showsPage(section, "Failed"));
    QCOMPARE(section->sizeHint().height(), heightWithoutRows + 154);

    QSignalSpy retried(section, &Section::sigRetryLoadClick);
    // Takes the first QPushButton in the section, which has to be the page's retry button.
    section->findChild<QPushButton *>()->click();
    QCOMPARE(retried.size(), 1);
}

// Adding 10000 rows must lead to one layout update, not one per row. The tag makes filtering part
// of the work.
void SectionTest::longFillIsOneUpdate()
{
    constexpr int kRows = 10000;
    auto *section = new Section(m_window.get());
    section->addFilterTag("All", [](Row *) { return true; });
    QSignalSpy resized(section, &Section::sigSizeUpdated);
    QList<PlumeFont> fonts;
    while (fonts.size() < kRows)
        fonts.append(localFont(QString::number(fonts.size())));

    fill(section, fonts);
    // wait() accepts only a signal that comes after its call, so the update has to be put off to
    // the event loop instead of being sent from within fill(). The events handled next give a
    // surplus second signal its chance to show up.
    QVERIFY(resized.wait(kPatienceMs));
    QCoreApplication::processEvents();
    QCOMPARE(resized.size(), 1);
    QCOMPARE(section->galleryView()->height(), section->galleryView()->sizeHint().height());
    QVERIFY(section->sizeHint().height() > kRows * section->itemGeometry(kRows - 1).height());
}

// The same font in two sections: the one without a name reports the right side, the one named
// "FontSetsView_1" the left.
void SectionTest::fontSetReportsItsSide()
{
    const PlumeFont font = cloudFont();
    addSection({}, {font});
    Section *own = addSection("FontSetsView_1", {font});
    QCOMPARE(reported("47076", "belong_list"), QStringList({"fontset_right", "fontset_left"}));
    own->titleBar()->setExpanded(false, false);
    QCOMPARE(reported("47115", "first_cat_name"), {"Title"});
}

void SectionTest::batchRunsThreeAtATime()
{
    const QList<PlumeFont> fonts = cloudFonts(10);
    Batch *button = addFontSet(fonts);
    int mostAtOnce = 0;
    for (const PlumeFont &font : fonts) {
        // Sampled at every start, the only moment at which the number of running downloads can
        // rise.
        connect(m_list->fontInstaller(font), &VOlfPlumeFontInstaller::sigStart, button,
                [&] { mostAtOnce = qMax(mostAtOnce, downloading(fonts)); });
    }

    button->click();
    QCOMPARE(button->text(), "Downloading (0/10)");
    // The second click pauses. No new download starts, but the three that run are finished, hence
    // 3 of 10.
    button->click();
    QVERIFY(eventually([&] { return downloading(fonts) == 0; }));
    QCOMPARE(button->text(), "Pause Download (3/10)");

    // Of the seven fonts left, one fails and six succeed, which makes nine. The retry then starts
    // at 9 of 10 and asks only for the failed font.
    service().addFault("/files/fonts/" + fonts[4].id, {{"status", 500}});
    button->click();
    QVERIFY(eventually([&] { return button->state() != Batch::Downloading; }));
    QCOMPARE(button->text(), "Retry Download");
    service().clearFaults();
    button->click();
    QCOMPARE(button->text(), "Downloading (9/10)");
    QVERIFY(eventually([&] { return button->text() == "Downloaded"; }));
    // A click on a finished batch does nothing: the button reports below have four entries for
    // five clicks.
    button->click();

    QCOMPARE(mostAtOnce, 3);
    // Ten first attempts and one retry.
    QCOMPARE(reported("47077", "resource_id").size(), 11);
    QCOMPARE(reported("47079", "button_name"),
             QStringList({"con-download", "pause", "con-download", "con-download"}));
    m_list->fontInstaller(fonts[0])->setInstalled(false);
    QCOMPARE(button->text(), "Batch Download");
}

void SectionTest::batchSurvivesRefusalsAndRetries()
{
    // The service refuses these from inside install().
    QList<PlumeFont> fonts = cloudFonts(4);
    // The indices must ascend, since each insert shifts what follows. The result is refused,
    // refused, cloud, refused, cloud, cloud, cloud: seven fonts.
    for (const int index : {0, 1, 3}) {
        PlumeFont refused = localFont(QString("Refused %1").arg(index));
        refused.isInstalled = false;
        refused.id = refused.name;
        fonts.insert(index, refused);
    }
    Batch *button = addFontSet(fonts);
    button->click();
    // A refusal comes back before install() returns and must free its place at once. The batch
    // passes over the three refused fonts and still has three real downloads running when click()
    // returns.
    QCOMPARE(downloading(fonts), 3);
    QVERIFY(eventually([&] { return button->state() != Batch::Downloading; }));
    QCOMPARE(button->state(), Batch::EndedWithFailures);
    QVERIFY(m_list->fontInstaller(fonts.last())->isInstalled());

    button->click();
    // All three retries are refused within the click, so the batch has already ended again here,
    // with no event handled in between.
    QCOMPARE(button->state(), Batch::EndedWithFailures);
    QCOMPARE(reported("47077", "resource_id").size(), 7 + 3);
}

void SectionTest::batchIsNotCompleteWithAFontMissing()
{
    const QList<PlumeFont> fonts = cloudFonts(4);
    Batch *button = addFontSet(fonts);
    button->click();
    // Pauses at once, so three of the four fonts finish. Removing one of them brings the count
    // down from 3 to 2.
    button->click();
    QVERIFY(eventually([&] { return downloading(fonts) == 0; }));
    m_list->fontInstaller(fonts[0])->setInstalled(false);
    QCOMPARE(button->text(), "Pause Download (2/4)");

    button->click();
    QVERIFY(eventually([&] { return button->state() != Batch::Downloading; }));
    // Going on fetches the font not yet tried, but the removed one is still missing, so the batch
    // returns to its start instead of counting as complete.
    QCOMPARE(button->state(), Batch::Ready);
}

void SectionTest::batchNeedsLoginToStartAndToContinue()
{
    const QList<PlumeFont> fonts = cloudFonts(1);
    Batch *button = addFontSet(fonts);
    Session::instance()->signOut();
    for (const Batch::State state : {Batch::Ready, Batch::Paused, Batch::EndedWithFailures}) {
        // Sets each state from which a click would start or continue downloads. Signed out, the
        // click must leave the state alone and open a dialog.
        button->setState(state);
        button->click();
        QCOMPARE(button->state(), state);
        QVERIFY(eventually([] { return QApplication::activeModalWidget(); }));
        QApplication::activeModalWidget()->close();
        // Runs pending deleteLater() calls, so that a closed dialog cannot be taken for the next
        // round's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(reported("47077", "act"), {});
    QCOMPARE(reported("47079", "act"), QStringList({"login", "login", "login"}));
}

void SectionTest::scrollBarComesAndGoesOverTheContent()
{
    VOlfScrollArea area;
    auto *bar = new VOlfVerticalScrollBar(&area);
    area.setFrameShape(QFrame::NoFrame);
    area.setVerticalScrollBar(bar);
    // With the policy off, the area reserves no room for a bar. The bar shows itself above the
    // content, so the viewport stays 200 wide throughout.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidget(new QWidget);
    area.widget()->resize(100, 1000);
    area.resize(200, 200);
    area.show();
    QSignalSpy moved(bar, &VOlfVerticalScrollBar::sigGalleryViewPortChange);
    const auto barPlace = [&] { return QRect(bar->mapTo(&area, {}), bar->size()); };

    QTest::keyClick(&area, Qt::Key_PageDown);
    QCOMPARE(bar->value(), 0);
    // Changes made during key scrolling move the content but neither show the bar nor send its
    // signal. The next change, made without the flag, does both.
    bar->setKeyScrolling(true);
    bar->setValue(10);
    bar->setKeyScrolling(false);
    QVERIFY(!bar->isVisible() && moved.isEmpty());

    bar->setValue(20);
    QVERIFY(bar->isVisible() && moved.size() == 1);
    // The bar keeps to the right edge: 200 - 6 = 194. Under the mouse it widens inwards to 10, so
    // it starts at 190.
    QCOMPARE(barPlace(), QRect(194, 0, 6, 200));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(bar, &enter);
    QCOMPARE(barPlace(), QRect(190, 0, 10, 200));
    QCOMPARE(area.viewport()->width(), 200);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    // Narrows at once when the mouse leaves; hiding takes a while longer.
    QCOMPARE(bar->width(), 6);
    QVERIFY(eventually([&] { return !bar->isVisible(); }));
    QCOMPARE(area.viewport()->width(), 200);
}

void SectionTest::stripFadesWhereItGoesOn()
{
    VOlfScrollArea area;
    area.setEdgeFadeEnabled(true);
    area.setWidget(new QWidget);
    area.widget()->resize(400, 20);
    area.widget()->setAutoFillBackground(false);
    area.resize(200, 60);
    area.show();
    const auto fadedEdges = [&area](int position) {
        area.horizontalScrollBar()->setValue(position);
        const QImage image = area.viewport()->grab().toImage();
        // Compares an edge pixel with one from the middle of the same line. Content and background
        // are plain, so a difference can only come from the fade.
        const auto isFaded = [&image](int x) { return image.pixel(x, 10) != image.pixel(100, 10); };
        return QString(isFaded(0) ? "left" : "") + (isFaded(image.width() - 1) ? "right" : "");
    };
    QCOMPARE(fadedEdges(0), "right");
    QCOMPARE(fadedEdges(50), "leftright");
    // 400 is beyond the range and is clamped, which puts the strip at its right end.
    QCOMPARE(fadedEdges(400), "left");
}

void SectionTest::oneToolTipAtATime()
{
    Batch *button = addFontSet({cloudFont()});
    auto *section = nearestAncestor<Section>(button);
    VOlfComponentTitleBar *bar = section->titleBar();
    section->setTitle(QString("A long title ").repeated(5));
    QVERIFY(eventually([&] { return button->isVisible(); }));
    // Paints the bar with the long title before a tooltip is asked for. The tip belongs only to a
    // title that is cut short, and only to the place where the title stands.
    bar->grab();

    QVERIFY(!askForToolTip(bar, {4, 12})->isVisible());
    const VOlfToolTip *titleTip = askForToolTip(bar, {40, 12});
    QVERIFY(titleTip->isVisible());
    QCOMPARE(titleTip->text(), section->title());

    const VOlfToolTip *buttonTip = askForToolTip(button, {5, 5});
    // The button's tooltip must put away the one of another widget.
    QVERIFY(buttonTip->isVisible() && !titleTip->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(!buttonTip->isVisible());

    section->setTitle("Short");
    bar->grab();
    QVERIFY(!askForToolTip(bar, {40, 12})->isVisible());
}

void SectionTest::bubbleIsUsableAndClosesWithItsPopup()
{
    VPopupWidgetEx popup(m_list);
    auto *opener = new QPushButton("Opener");
    popup.setContentWidget(opener);
    popup.showBelow(m_list);
    auto *action = new QPushButton("Action");
    QSignalSpy clicked(action, &QPushButton::clicked);
    VOlfToolTipHook::install(opener)->setContentWidget(action);

    VOlfToolTip *bubble = askForToolTip(opener, {5, 5});
    // Mouse events are sent to the bubble's window below, so it has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(bubble));
    QVERIFY(!bubble->windowFlags().testFlag(Qt::WindowTransparentForInput));
    // Goes through the window rather than the button, so that it works only if the bubble really
    // takes mouse input.
    QTest::mouseMove(bubble->windowHandle(), action->geometry().center());
    QVERIFY(action->underMouse());
    QTest::mouseClick(bubble->windowHandle(), Qt::LeftButton, {}, action->geometry().center());
    QCOMPARE(clicked.size(), 1);
    // A click outside would normally close a popup; one in the bubble that belongs to it must not.
    QVERIFY(popup.isVisible());

    popup.hide();
    // The button must also lose its hover, or it would look hovered when the bubble next opens.
    QVERIFY(!bubble->isVisible() && !action->underMouse());
}

void SectionTest::bannerSignalsItsLinkAndItsButton()
{
    VOlfBannerWidget banner;
    banner.setupUi(false);
    banner.show();
    auto *link = banner.findChild<VLiteClickableLabel *>();
    // The link stays hidden until it has a text.
    QVERIFY(!link->isVisible());
    banner.setClickableText("see details.");
    QSignalSpy followed(&banner, &VOlfBannerWidget::sigTextClicked);
    QSignalSpy closed(&banner, &VOlfBannerWidget::sigCloseClicked);
    QTest::mouseClick(link, Qt::LeftButton);
    // Takes the banner's first QPushButton, which has to be the one that closes it. Each click
    // must give its own signal once and not the other.
    QTest::mouseClick(banner.findChild<QPushButton *>(), Qt::LeftButton);
    QVERIFY(link->isVisible() && followed.size() == 1 && closed.size() == 1);
}

GLYPHORA_TEST_MAIN(SectionTest, VxApplication)
#include "sectiontest.moc"
