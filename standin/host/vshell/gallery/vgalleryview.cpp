/*
 * Paints the rows of a gallery model in one widget and turns mouse and keys into hovers and clicks
 * on that model. The hovered index lives in the model, so mouse, arrow keys and Enter all work on
 * the same row. Row rectangles are in content coordinates, which start at the top of the first
 * row; viewPort is the content line at the widget's top edge, added to mouse positions and
 * subtracted for painting. The layout is brought up to date whenever it is asked for, while the
 * model's changed signal leads to renderWidgets for repainting and a new size.
 */
#include "foundation/host/vshell/vgalleryview.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "host/vshell/gallery/gallerylayout.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

// How long the mouse rests on a row before the model is asked for its tooltip.
constexpr int kRestMs = 200;

// Accepts null, so the result of element() can be passed in unchecked.
bool isReachable(const VGalleryModelAbstractItem *item)
{
    return item && item->isVisible() && item->isEnabled() && item->isTriggerable();
}

} // namespace

VGalleryViewBase::VGalleryViewBase(VGalleryAbstractModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{}

VGalleryAbstractModel *VGalleryViewBase::model() const
{
    // Can be null, as the constructor accepts a view without a model; callers have to check.
    return static_cast<VGalleryAbstractModel *>(m_model.data());
}

struct VGalleryView::Private
{
    explicit Private(VGalleryView *view, VGalleryViewType type) : q(view), type(type) {}

    const GalleryLayout &layout();
    void repaintRow(int index);
    void hoverAt(const QPoint &pos);
    void showModelToolTip();
    void showDetail(const QHelpEvent *event);

    VGalleryView *q;
    VGalleryViewType type;
    GalleryLayout cachedLayout;
    // The layout revision that renderWidgets handled last.
    quint64 renderedRevision = 0;
    int viewPort = 0;
    QTimer restTimer;
    // Guarded, since the row may be deleted between press and release.
    QPointer<VGalleryModelAbstractItem> pressed;
};

// The one way to reach cachedLayout: it first catches up with the model, so rows changed since the
// last paint are already counted. The result refers to the cache itself, and a later call may
// alter what it holds.
const GalleryLayout &VGalleryView::Private::layout()
{
    cachedLayout.follow(q->model());
    return cachedLayout;
}

void VGalleryView::Private::repaintRow(int index)
{
    if (!q->isVisible())
        return;
    // A negative index stands for the whole widget.
    q->update(index < 0 ? q->rect() : q->itemGemetry(index).translated(0, -viewPort));
}

void VGalleryView::Private::hoverAt(const QPoint &pos)
{
    VGalleryAbstractModel *model = q->model();
    if (!model)
        return;
    const int index = q->indexAt(pos);
    // A position on no row, or on one that cannot be reached, clears the hover.
    model->updateHoveredItem(isReachable(model->element(index)) ? index : -1);

    VGalleryModelAbstractItem *item = model->element(model->hoveredIndex());
    if (!item) {
        restTimer.stop();
        return;
    }
    const QPoint topLeft = q->itemGemetry(model->hoveredIndex()).topLeft();
    const bool wasOnSubIcon = item->hoveredOnSubIcon();
    // The row's corner is in content coordinates, so the mouse has to be converted too. With
    // viewPort 100, a mouse at y 35 is at 135, five pixels into a row that starts at 130.
    item->setHoveredOnSubIcon(item->hitTestSubIcon(topLeft, pos + QPoint(0, viewPort)));
    // Moving within one row leaves the hovered index as it was, so a change of the sub icon has to
    // ask for its own repaint.
    if (item->hoveredOnSubIcon() != wasOnSubIcon)
        item->notifyStatusChanged();
    // Starting a running timer begins the wait anew, so the tooltip comes once the mouse has been
    // still for kRestMs.
    restTimer.start();
}

void VGalleryView::Private::showModelToolTip()
{
    VGalleryAbstractModel *model = q->model();
    // The hover may have been cleared while the timer ran.
    if (model && model->isShowTootip() && model->hoveredIndex() >= 0)
        model->showTooTip(q->itemGemetry(model->hoveredIndex()));
}

void VGalleryView::Private::showDetail(const QHelpEvent *event)
{
    const int index = q->indexAt(event->pos());
    // Off the rows the text stays empty, and QToolTip hides the tip for an empty text. The
    // rectangle passed below makes the tip vanish when the mouse leaves the row.
    const QString detail = index < 0 ? QString() : q->model()->element(index)->detail();
    QToolTip::showText(event->globalPos(), detail, q, q->itemGemetry(index).translated(0, -viewPort));
}

VGalleryView::VGalleryView(VGalleryAbstractModel *model, VGalleryViewType type, QWidget *parent)
    : VGalleryViewBase(model, parent)
    , d(std::make_unique<Private>(this, type))
{
    // Without tracking, move events would arrive only while a button is held down, and nothing
    // would hover.
    setMouseTracking(true);
    d->restTimer.setSingleShot(true);
    d->restTimer.setInterval(kRestMs);
    connect(&d->restTimer, &QTimer::timeout, this, [this] { d->showModelToolTip(); });
    if (!model)
        return;
    connect(model, &VGalleryAbstractModel::changed, this, &VGalleryView::renderWidgets);
    // Clears the rows that are still painted when the model goes away.
    connect(model, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    connect(model, &VGalleryAbstractModel::repaintRequested, this,
            [this](int index) { d->repaintRow(index); });
}

VGalleryView::~VGalleryView()
{
    // The model may be one of this widget's children, which go after the private state.
    if (model())
        model()->disconnect(this);
}

// In content coordinates, so scrolling does not change the result. An index without a cell gives a
// null rectangle.
QRect VGalleryView::itemGemetry(int index) const
{
    const GalleryLayout::Cell *cell = d->layout().cellOf(index);
    return cell ? cell->rect(width(), layoutDirection()) : QRect();
}

int VGalleryView::indexAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return -1;
    const QPoint point = pos + QPoint(0, d->viewPort);
    for (const GalleryLayout::Cell &cell : d->layout().cellsBetween(point.y(), point.y())) {
        if (cell.rect(width(), layoutDirection()).contains(point))
            return cell.index;
    }
    return -1;
}

int VGalleryView::viewPort() const
{
    return d->viewPort;
}

void VGalleryView::setViewPort(int offset)
{
    // The scrollable height is bounded by the offset, not the other way round, because qBound
    // needs its upper limit to be no less than the lower one. Content 1000, height 400 and offset
    // 700 give 600; content 300 would give qBound(0, -100, 700), which is 0.
    offset = offset > 0 ? qBound(0, sizeHint().height() - height(), offset) : 0;
    // Stopping at an unchanged offset also ends the exchange of signals with a connected scroll
    // bar.
    if (std::exchange(d->viewPort, offset) == offset)
        return;
    update();
    emit viewPortChanged();
}

bool VGalleryView::moveHover(int step)
{
    VGalleryAbstractModel *rows = model();
    if (!rows)
        return false;
    int index = rows->hoveredIndex();
    // With nothing hovered, start just outside the list: the first step then lands on row 0 going
    // down, or on the last row going up.
    if (index < 0)
        index = step > 0 ? -1 : rows->count();
    // Runs until element() returns null past either end. In that case the hover stays where it
    // was, and false tells the caller that the edge is reached.
    for (index += step; rows->element(index); index += step) {
        if (isReachable(rows->element(index))) {
            // A wait begun by the mouse would otherwise end in a tooltip for the row chosen by
            // key.
            d->restTimer.stop();
            rows->updateHoveredItem(index);
            return true;
        }
    }
    return false;
}

// For scrolling under a resting mouse: the rows move but no move event comes, so the hover is
// worked out again.
void VGalleryView::followMouse()
{
    if (underMouse())
        d->hoverAt(mapFromGlobal(QCursor::pos()));
}

QSize VGalleryView::sizeHint() const
{
    return d->layout().size();
}

void VGalleryView::renderWidgets()
{
    update();
    const quint64 revision = model() ? model()->layoutRevision() : 0;
    if (std::exchange(d->renderedRevision, revision) == revision)
        return;
    updateGeometry();
    // Applies the limit again, as the content may have become too short for the present offset.
    setViewPort(d->viewPort);
    // Sent even if the offset stayed the same, because listeners also derive the scroll range from
    // the content height.
    emit viewPortChanged();
}

bool VGalleryView::event(QEvent *event)
{
    // Models that show their own tooltip are served by restTimer instead.
    if (event->type() != QEvent::ToolTip || !model() || model()->isShowTootip())
        return VGalleryViewBase::event(event);
    d->showDetail(static_cast<QHelpEvent *>(event));
    return true;
}

void VGalleryView::paintEvent(QPaintEvent *event)
{
    const QRect exposed = event->rect().translated(0, d->viewPort);
    // A copy, since drawing a row may change the model.
    const GalleryLayout::Range range = d->layout().cellsBetween(exposed.top(), exposed.bottom());
    const std::vector<GalleryLayout::Cell> cells(range.begin(), range.end());

    QPainter painter(this);
    painter.translate(0, -d->viewPort);
    for (const GalleryLayout::Cell &cell : cells) {
        VGalleryModelAbstractItem *item = model()->element(cell.index);
        if (!item)
            break;
        // Keeps pen, font or clip changes of one row from reaching the next.
        painter.save();
        item->drawItem(&painter, cell.rect(width(), layoutDirection()), d->type);
        painter.restore();
    }
}

void VGalleryView::mouseMoveEvent(QMouseEvent *event)
{
    d->hoverAt(event->pos());
}

void VGalleryView::mousePressEvent(QMouseEvent *event)
{
    // A press can come without a move before it, so the hover is updated first. On an unreachable
    // row it is cleared, and no row is remembered as pressed.
    d->hoverAt(event->pos());
    if (event->button() == Qt::LeftButton && model())
        d->pressed = model()->element(model()->hoveredIndex());
}

void VGalleryView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    VGalleryModelAbstractItem *pressed = std::exchange(d->pressed, nullptr);
    const int index = indexAt(event->pos());
    // Releasing over another row, or after the pressed one was deleted, cancels the click.
    if (!pressed || index < 0 || model()->element(index) != pressed)
        return;
    d->restTimer.stop();
    pressed->notifyStatusChanged();
    // Comes last, since a click may have any effect, and nothing of the view is used after it.
    model()->clickIndex(index);
}

void VGalleryView::leaveEvent(QEvent *)
{
    d->restTimer.stop();
    if (model())
        model()->updateHoveredItem(-1);
}

void VGalleryView::hideEvent(QHideEvent *event)
{
    // Also drops the hover, so the view does not reappear with an old row highlighted.
    leaveEvent(event);
}

void VGalleryView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        if (!moveHover(-1))
            emit reachToViewTop(Qt::Key_Up);
        break;
    case Qt::Key_Down:
        if (!moveHover(1))
            emit reachToViewBottom(Qt::Key_Down);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with Shift does nothing, yet is not passed on to the parent, unlike the keys in
        // the default case.
        if (model() && !event->modifiers().testFlag(Qt::ShiftModifier))
            model()->clickIndex(model()->hoveredIndex());
        break;
    default:
        event->ignore();
    }
}
