/*
 * Moves the hover through a gallery by key and scrolls to follow it. The handlers look up the
 * hovered row through the model each time, so no row pointer is kept between events. As a filter
 * on the inner gallery view, the class also gathers the font names about to be painted and reports
 * turns of the wheel.
 */
#include "search/results/volfcustomkeyeventscrollview.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/fontnamepainting.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QKeyEvent>
#include <QPaintEvent>

using View = VOlfCustomKeyEventScrollView;

View::VOlfCustomKeyEventScrollView(VGalleryAbstractModel *model, QWidget *parent)
    : VScrollGalleryView(model, parent)
{
    setProperty("qtspyName", "VOlfCustomKeyEventScrollView");
    galleryView()->installEventFilter(this);
}

VOlfGalleryModelItem *View::fontRowAt(int index) const
{
    // An index without an element, or with one that is no font row, gives null.
    return qobject_cast<VOlfGalleryModelItem *>(model()->element(index));
}

VOlfGalleryModelItem *View::hoveredRow() const
{
    return model() ? fontRowAt(model()->hoveredIndex()) : nullptr;
}

bool View::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        emit moveGalleryViewPort(false);
    if (event->type() == QEvent::Paint && watched == galleryView()) {
        // The rows draw with their model's drawer, if it has one.
        const auto *rows = qobject_cast<const VOlfGalleryModel *>(model());
        // Runs before the view handles the paint event, and only for the part that is to be
        // repainted.
        gatherShownNames(galleryView(), static_cast<QPaintEvent *>(event)->rect(),
                         rows ? rows->nameDrawer() : VOlfSubsetFontDrawer::instance());
    }
    return VScrollGalleryView::eventFilter(watched, event);
}

void View::keyPressEvent(QKeyEvent *event)
{
    if (!model())
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        clickHoveredRow();
    else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        moveHover(event->key() == Qt::Key_Up);
}

void View::keyReleaseEvent(QKeyEvent *event)
{
    // Left and Right belong to the hovered row, which has no styles to open beside it.
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (!sideways || !hasHoveredRow())
        VScrollGalleryView::keyReleaseEvent(event);
}

void View::clickHoveredRow()
{
    VOlfGalleryModelItem *row = hoveredRow();
    if (!row)
        return;
    row->reportClick(false);
    // The row is not used after this, so it does not matter here if the click changes the list.
    model()->clickIndex(model()->hoveredIndex());
}

void View::moveHover(bool upward)
{
    const int step = upward ? -1 : 1;
    // Ends without moving when it runs past either end; there is no wrapping round. From row 4,
    // with a title at 5 and a hidden font at 6, Down goes to 7.
    for (int index = model()->hoveredIndex() + step; model()->element(index); index += step) {
        const VOlfGalleryModelItem *row = fontRowAt(index);
        if (row && row->isVisible()) {
            model()->updateHoveredItem(index);
            return scrollToRow(index, upward);
        }
    }
}

void View::scrollToRow(int index, bool upward)
{
    VGalleryView *rows = galleryView();
    const QRect row = rows->itemGemetry(index);
    model()->showTooTip(row);
    // Both rectangles are in the coordinates of the whole list: a view 300 high scrolled to 100
    // shows 100 up to 400.
    const QRect visible = rows->rect().translated(0, rows->viewPort());
    if (visible.contains(row))
        return;
    // Scrolls just far enough. In that view, going down to a row at 390 that is 40 high sets 390 +
    // 40 - 300 = 130, which puts the row at the bottom edge; going up puts the row's top at the
    // top edge.
    rows->setViewPort(upward ? row.top() : row.top() + row.height() - visible.height());
    emit moveGalleryViewPort(true);
}
