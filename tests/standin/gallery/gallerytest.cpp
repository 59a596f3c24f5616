/*
 * Tests the gallery's model, its views and its popup with rows that count how often they are
 * measured and drawn. A Row puts itself into its model when it is made and reports to a Counts
 * that the test keeps. Changes to a model reach the view later, through the event loop, so checks
 * on drawing wait with QTRY macros, while clicks and keys act at once. The tests that share
 * m_counts never read it.
 */
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vshellevents.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kRowHeight = 20;

struct Counts
{
    int measured = 0;
    int drawn = 0;
};

class Row : public VGalleryModelAbstractItem
{
public:
    // The row adds itself, so making one is enough; adding it again by hand would list it twice.
    Row(VGalleryAbstractModel *model, Counts *counts) : VGalleryModelAbstractItem(model), m_counts(counts)
    {
        model->addElement(this);
    }

    bool isClickable() const override { return true; }
    QSize sizeHint() const override
    {
        ++m_counts->measured;
        return {200, kRowHeight};
    }
    void drawItem(QPainter *, const QRect &, VGalleryViewType) override { ++m_counts->drawn; }

private:
    // Only lent: the counts have to outlive each call that measures or draws the row.
    Counts *m_counts;
};

class PagedModel : public VGalleryAbstractModel
{
public:
    PagedModel() : VGalleryAbstractModel(nullptr, nullptr) {}

    // There is always a next page, so only the place where the view stands can keep it from
    // loading.
    bool canLoadNextPage() const override { return true; }
    bool loadNextPageItems() override
    {
        for (int row = 0; row < 50; ++row)
            new Row(this, &counts);
        return true;
    }

    Counts counts;
};

} // namespace

class GalleryTest : public QObject
{
    Q_OBJECT
private slots:
    void longListIsMeasuredOnceAndPaintedWhereExposed();
    void rowMayClearItsModelInsideItsClick();
    void buttonsShareTheirTitlesLine();
    void keysWalkTheReachableRows();
    void nextPageIsLoadedOnlyNearTheEnd();
    void popupClosesOnlyForWhatIsOutside();
    void popupFollowsItsContent();

private:
    Counts m_counts;
};

void GalleryTest::longListIsMeasuredOnceAndPaintedWhereExposed()
{
    constexpr int kRows = 10000;
    Counts counts;
    auto model = std::make_unique<VGalleryAbstractModel>(nullptr, nullptr);
    VScrollGalleryView view(model.get());
    view.resize(200, 10 * kRowHeight);
    view.show();
    QSignalSpy changed(model.get(), &VGalleryAbstractModel::changed);
    // The spy already listens, yet 10000 new rows, each also checked, may give only one changed
    // signal, sent once events are handled.
    for (int row = 0; row < kRows; ++row)
        (new Row(model.get(), &counts))->setChecked(true);
    QTRY_VERIFY(counts.drawn > 0);
    QCOMPARE(changed.size(), 1);

    view.scrollToIndex(5000);
    // Set to zero after the scroll, so that only the grab counts: 200 pixels of height at 20 a row
    // make 10 rows.
    counts.drawn = 0;
    view.galleryView()->grab();
    QCOMPARE(counts.drawn, 10);
    // One measurement for each row, with showing, scrolling and painting included.
    QCOMPARE(counts.measured, kRows);
    QCOMPARE(view.verticalScrollBar()->value(), 5000 * kRowHeight);
    // Points are relative to what is visible: row 5000 is at the top, so 20 pixels down is 5001.
    QCOMPARE(view.galleryView()->indexAt({5, kRowHeight}), 5001);

    // The view outlives its model here: it must still paint, take a click and report a height of
    // 0.
    model.reset();
    view.grab();
    QTest::mouseClick(view.galleryView(), Qt::LeftButton);
    QCOMPARE(view.sizeHint().height(), 0);
}

void GalleryTest::rowMayClearItsModelInsideItsClick()
{
    VGalleryAbstractModel model(nullptr, nullptr);
    const QPointer<Row> row = new Row(&model, &m_counts);
    // The row is cleared away while its own click is still being handled, and another takes index
    // 0.
    connect(row, &Row::clicked, &model, [&] {
        model.clear();
        new Row(&model, &m_counts);
    });
    VGalleryView view(&model);
    view.show();
    QSignalSpy clicked(&model, &VGalleryAbstractModel::indexClicked);

    model.clickIndex(0);
    QCOMPARE(model.indexOf(row), -1);
    // Out of the model at once, but still alive and still its child, since its click has not
    // returned. It is deleted only once events are handled.
    QCOMPARE(row->parent(), &model);
    QVERIFY2(clicked.isEmpty(), "the row that took its place was not clicked");
    QTRY_VERIFY(!row);

    QTest::mouseClick(&view, Qt::LeftButton, {}, {5, 5});
    QCOMPARE(clicked.size(), 1);
    // Deleting a row directly also takes it out of the model and resets the current and hovered
    // index.
    delete model.element(0);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.currentIndex(), -1);
    QCOMPARE(model.hoveredIndex(), -1);
}

void GalleryTest::buttonsShareTheirTitlesLine()
{
    VGalleryAbstractModel model(nullptr, nullptr);
    model.addElement(new VGalleryModelTitleItem("Title", &model));
    for (int index = 0; index < 2; ++index) {
        auto *button = new VGalleryModelButtonItem({}, &model, {}, VGalleryModelButtonItem::IconButton);
        button->setInExpandingRight(true);
        model.addElement(button);
    }
    (new Row(&model, &m_counts))->setVSpace(3);
    new Row(&model, &m_counts);
    VGalleryView view(&model);
    view.resize(200, 100);

    // The two buttons of 26 pixels share the title's line, which leaves it 200 - 52 = 148.
    QCOMPARE(view.itemGemetry(0), QRect(0, 0, 148, 26));
    QCOMPARE(view.itemGemetry(1), QRect(148, 0, 26, 26));
    QCOMPARE(view.itemGemetry(2), QRect(174, 0, 26, 26));
    // Row 3 starts under the title at 26, is 20 high and keeps 3 free below it, so row 4 starts at
    // 49.
    QCOMPARE(view.itemGemetry(4).top(), 26 + kRowHeight + 3);
    view.setLayoutDirection(Qt::RightToLeft);
    // Mirrored, the last button is at the left edge; once it is hidden, the one before it moves
    // there.
    QCOMPARE(view.indexAt({1, 1}), 2);
    model.element(2)->setVisible(false);
    QCOMPARE(view.indexAt({1, 1}), 1);
}

void GalleryTest::keysWalkTheReachableRows()
{
    VGalleryAbstractModel model(nullptr, nullptr);
    model.addElement(new VGalleryModelTitleItem("Title", &model));
    new Row(&model, &m_counts);
    (new Row(&model, &m_counts))->setVisible(false);
    (new Row(&model, &m_counts))->setEnabled(false);
    QSignalSpy clicked(new Row(&model, &m_counts), &Row::clicked);
    VGalleryView view(&model);
    int edges = 0;
    connect(&view, &VGalleryView::reachToViewBottom, this, [&] { ++edges; });

    // The rows are a title, a row, a hidden one, a disabled one and a row. Down goes to 1, then
    // past 2 and 3 to 4, where the third press stays and reports the bottom once.
    for (const int expected : {1, 4, 4}) {
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(model.hoveredIndex(), expected);
    }
    QCOMPARE(edges, 1);
    // Return clicks the hovered row only when no modifier is held.
    QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(clicked.size(), 0);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(clicked.size(), 1);
}

void GalleryTest::nextPageIsLoadedOnlyNearTheEnd()
{
    PagedModel model;
    VScrollGalleryView view(&model);
    view.resize(200, 10 * kRowHeight);
    view.show();
    QTRY_VERIFY(model.counts.drawn > 0);
    // Gives the view a chance to load too early. The 50 rows are 1000 pixels high and the view
    // shows the first 200, so it may not.
    QCoreApplication::processEvents();
    QCOMPARE(model.count(), 50);
    view.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    QTRY_COMPARE(model.count(), 100);
}

void GalleryTest::popupClosesOnlyForWhatIsOutside()
{
    QWidget window;
    window.show();
    VPopupWidgetEx popup(&window);
    auto *content = new QWidget;
    content->setFixedSize(100, 100);
    popup.setContentWidget(content);
    VPopupWidgetEx second(&window, 0, Qt::Popup, true);
    QWidget bubble(nullptr, Qt::ToolTip);
    const auto open = [&] {
        popup.showBelow(&window);
        second.show({}, {300, 0});
    };

    // A click in the second popup or in a tooltip counts as inside for the first. A click in the
    // first one's content is outside for the second, which closes.
    open();
    QTest::mouseClick(&second, Qt::LeftButton);
    QTest::mouseClick(&bubble, Qt::LeftButton);
    QVERIFY(popup.isVisible() && second.isVisible());
    QTest::mouseClick(content, Qt::LeftButton);
    QVERIFY(popup.isVisible() && !second.isVisible());
    // Without its hook the popup does not hear of the click in the window; hooked again, it closes
    // on the next one.
    VMouseHook::unHook(&popup);
    QTest::mouseClick(&window, Qt::LeftButton);
    QVERIFY(popup.isVisible());
    VMouseHook::hook(&popup);
    QTest::mouseClick(&window, Qt::LeftButton);
    QVERIFY(!popup.isVisible());

    open();
    QEvent closeEvent(VShellEvent::ClosePopup);
    // Sent to the content and passed up through its parents, the event closes both popups before
    // the call returns.
    sendPropagatedEvent(content, &closeEvent, false);
    QVERIFY(!popup.isVisible() && !second.isVisible());

    popup.showBelow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    // No click this time: losing the activation is enough to close the popup.
    window.activateWindow();
    QTRY_VERIFY(!popup.isVisible());
}

void GalleryTest::popupFollowsItsContent()
{
    QWidget opener;
    opener.setGeometry(20, 20, 100, 20);
    VPopupWidgetEx popup(&opener);
    auto *content = new QWidget;
    content->setFixedSize(274, 100);
    popup.setContentWidget(content);
    popup.showBelow(&opener);
    // What the popup adds around its content is measured, not assumed. The popup must then grow
    // with the content and also shrink back.
    const int frame = popup.width() - 274;
    for (const int width : {574, 274}) {
        content->setFixedWidth(width);
        QTRY_COMPARE(popup.width(), width + frame);
    }
}

QTEST_MAIN(GalleryTest)
#include "gallerytest.moc"
