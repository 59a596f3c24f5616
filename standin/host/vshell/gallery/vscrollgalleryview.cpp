/*
 * Combines a gallery view with a scroll bar and has the model load further rows as the end comes
 * near. The view's offset is the one that counts: moving the bar sets it, and the view's
 * viewPortChanged signal leads to arrange(), which fits both children into the area and copies
 * range and offset back to the bar. While hidden, nothing is arranged; showEvent catches up.
 */
#include "foundation/host/vshell/vscrollgalleryview.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "host/vshell/gallery/gallerylook.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

using gallery::scaled;

namespace {

constexpr int kLineStep = 28;
constexpr int kPreferredHeight = 560;
// At scale 1 the next page is requested once 56 pixels or fewer remain below the visible part.
constexpr int kNextPageDistance = 2 * kLineStep;

} // namespace

struct VScrollGalleryView::Private
{
    void arrange();
    void loadNextPageNearEnd();

    VScrollGalleryView *q = nullptr;
    VGalleryView *view = nullptr;
    QScrollBar *bar = nullptr;
    bool arranging = false;
    // True from queueing a page check until it runs, so many changes in a row cause a single
    // check.
    bool pageCheckPending = false;
};

void VScrollGalleryView::Private::arrange()
{
    // A hidden view does not lay its rows out.
    if (arranging || !q->isVisible())
        return;
    // Setting the bar and the offset below sends signals that lead back here; the guard ends that
    // loop and is reset on every way out.
    const QScopedValueRollback<bool> guard(arranging, true);
    const QRect area = q->contentsRect();
    // Content 900 in an area 400 high gives a range of 500 and a visible bar; content 300 gives 0,
    // and the rows get the full width.
    const int range = qMax(0, view->sizeHint().height() - area.height());
    const int barWidth = range > 0 ? bar->sizeHint().width() : 0;
    const QRect viewRect = area.adjusted(0, 0, -barWidth, 0);
    const QRect barRect = area.adjusted(viewRect.width(), 0, 0, 0);
    // Both rectangles are computed for left to right; visualRect swaps the sides for the other
    // direction.
    view->setGeometry(QStyle::visualRect(q->layoutDirection(), area, viewRect));
    bar->setGeometry(QStyle::visualRect(q->layoutDirection(), area, barRect));
    bar->setVisible(range > 0);

    // Read before setRange, which may cut the bar's value and through its signal move the view.
    const int offset = view->viewPort();
    bar->setPageStep(area.height());
    bar->setRange(0, range);
    // Must follow setRange, as the bar limits a value to its current range. The next line hands
    // the limited value back to the view.
    bar->setValue(offset);
    view->setViewPort(bar->value());
    loadNextPageNearEnd();
}

// Queued: a change may be half done when the view hears of it.
void VScrollGalleryView::Private::loadNextPageNearEnd()
{
    if (std::exchange(pageCheckPending, true))
        return;
    const auto check = [this] {
        // Cleared before loading, so that rows added by the load can queue the next check.
        pageCheckPending = false;
        VGalleryAbstractModel *model = q->model();
        // Content height hidden below the view: 1000 in all, offset 560 and height 400 leave 40.
        const int below = view->sizeHint().height() - view->viewPort() - view->height();
        if (model && q->isVisible() && below <= scaled(kNextPageDistance) && model->canLoadNextPage())
            model->loadNextPageItems();
    };
    QMetaObject::invokeMethod(q, check, Qt::QueuedConnection);
}

VScrollGalleryView::VScrollGalleryView(VGalleryAbstractModel *model, QWidget *parent, QScrollBar *scrollBar,
                                       VGalleryView *galleryView)
    : VGalleryViewBase(model, parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    // A view or bar passed in is taken over: it becomes a child and is deleted with this widget.
    d->view = galleryView ? galleryView : new VGalleryView(model);
    d->view->setParent(this);
    d->bar = scrollBar ? scrollBar : new QScrollBar(Qt::Vertical);
    d->bar->setParent(this);
    d->bar->setSingleStep(scaled(kLineStep));
    d->bar->hide();

    connect(d->bar, &QScrollBar::valueChanged, d->view, &VGalleryView::setViewPort);
    connect(d->view, &VGalleryView::viewPortChanged, this, [this] { d->arrange(); });
    if (model)
        connect(model, &VGalleryAbstractModel::changed, this, &QWidget::updateGeometry);
}

VScrollGalleryView::~VScrollGalleryView()
{
    // The view is a child and outlives the private state, which a late signal would otherwise
    // still use.
    d->view->disconnect(this);
}

VGalleryView *VScrollGalleryView::galleryView() const
{
    return d->view;
}

QScrollBar *VScrollGalleryView::verticalScrollBar() const
{
    // The caller may be about to scroll to rows that were only just added.
    d->arrange();
    return d->bar;
}

void VScrollGalleryView::scrollToIndex(int index)
{
    // Brings height and rows up to date, since setViewPort limits the offset by both.
    d->arrange();
    const QRect row = d->view->itemGemetry(index);
    if (!row.isNull())
        d->view->setViewPort(row.top());
}

void VScrollGalleryView::ensureIndexVisible(int index)
{
    d->arrange();
    const QRect row = d->view->itemGemetry(index);
    // Scrolls no further than needed. With height 400 and offset 100, a row from 480 to 505 gives
    // max(100, 106) = 106, a row at 50 gives 50, and one already in sight changes nothing. For a
    // row taller than the view the top wins.
    if (!row.isNull())
        d->view->setViewPort(
            qMin(row.top(), qMax(d->view->viewPort(), row.bottom() + 1 - d->view->height())));
}

QSize VScrollGalleryView::sizeHint() const
{
    const QSize list = d->view->sizeHint();
    if (list.height() <= scaled(kPreferredHeight))
        return list;
    // Adds the bar's width so that the rows keep the width they asked for.
    return {list.width() + d->bar->sizeHint().width(), scaled(kPreferredHeight)};
}

void VScrollGalleryView::showEvent(QShowEvent *)
{
    d->arrange();
}

void VScrollGalleryView::resizeEvent(QResizeEvent *)
{
    d->arrange();
}

void VScrollGalleryView::wheelEvent(QWheelEvent *event)
{
    // event() is public in QObject, and the virtual call still reaches the bar's own wheel
    // handling.
    static_cast<QObject *>(d->bar)->event(event);
    d->view->followMouse();
    // Keeps the wheel from scrolling a parent once the list has reached its end.
    event->accept();
}

void VScrollGalleryView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        d->bar->triggerAction(event->key() == Qt::Key_PageUp ? QScrollBar::SliderPageStepSub
                                                             : QScrollBar::SliderPageStepAdd);
        return;
    }
    const bool movesHover = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    d->view->keyPressEvent(event);
    // Follows the hover after arrow keys only. If nothing is hovered, the row's rectangle is null
    // and the view stays put.
    if (movesHover && model())
        ensureIndexVisible(model()->hoveredIndex());
}
