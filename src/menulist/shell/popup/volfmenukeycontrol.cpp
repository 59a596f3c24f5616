/*
 * Keeps one current item among the marked widgets of a panel and moves it by keyboard, driven by
 * an event filter on the line edit, the watched widget and the items. A key goes first to the
 * current gallery, which walks its own rows, and only then to the handling of Up, Down and Return
 * here. When a gallery reports that its top or bottom is reached, the walk goes on to the
 * neighbouring item. The items are not stored but collected for each move, so the walk follows
 * sections that come and go.
 */
#include "menulist/shell/popup/volfmenukeycontrol.h"

#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/sections/volfcomponenttitlebar.h"
#include "menulist/kit/widgets/volfbutton.h"

#include <QCursor>
#include <QKeyEvent>

using KeyControl = VOlfMenuKeyControl;

namespace {

// Descends into visible widgets only, and so never passes the thousands of rows that a model may own.
void collectItems(const QWidget *parent, QList<QWidget *> &items)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || !widget->isVisible())
            continue;
        if (widget->property(kKeyControlItemProperty).toBool())
            items.append(widget);
        // Goes on below a marked widget too, so an item that lies inside another item is a stop of
        // its own.
        collectItems(widget, items);
    }
}

bool comesBefore(const QWidget *first, const QWidget *second)
{
    const QPoint a = first->mapToGlobal({0, 0});
    const QPoint b = second->mapToGlobal({0, 0});
    return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
}

VOlfGalleryModel *rowsOf(const QObject *item)
{
    const auto *gallery = qobject_cast<const VOlfGalleryView *>(item);
    return gallery ? gallery->galleryModel() : nullptr;
}

bool isEmptyGallery(const QWidget *item)
{
    return rowsOf(item) && rowsOf(item)->firstNavigableIndex() < 0;
}

void setKeyFocused(QWidget *item, bool focused)
{
    if (auto *titleBar = qobject_cast<VOlfComponentTitleBar *>(item))
        titleBar->setKeyFocused(focused);
    else if (auto *button = qobject_cast<VOlfButton *>(item))
        button->setKeyFocused(focused);
}

void removeCursor(QWidget *item)
{
    setKeyFocused(item, false);
    if (VOlfGalleryModel *rows = rowsOf(item))
        rows->updateHoveredItem(-1);
}

} // namespace

KeyControl::VOlfMenuKeyControl(QWidget *panel) : QObject(panel), m_panel(panel) {}

void KeyControl::setWatchedWidget(QWidget *widget)
{
    watch(m_watched, widget);
}

void KeyControl::setLineEdit(QWidget *lineEdit)
{
    watch(m_lineEdit, lineEdit);
}

void KeyControl::watch(QPointer<QWidget> &slot, QWidget *widget)
{
    if (slot)
        slot->removeEventFilter(this);
    slot = widget;
    if (widget)
        widget->installEventFilter(this);
}

QList<QWidget *> KeyControl::items()
{
    QList<QWidget *> found;
    if (m_panel)
        collectItems(m_panel, found);
    for (const QWidget *item : qAsConst(found)) {
        const auto *gallery = qobject_cast<const VOlfGalleryView *>(item);
        if (!gallery)
            continue;
        // The galleries are connected on each call, so the connections must be unique. With
        // doubles, one step past the top would move the cursor several items.
        connect(gallery, &VGalleryView::reachToViewTop, this, &KeyControl::focusPrevious,
                Qt::UniqueConnection);
        connect(gallery, &VGalleryView::reachToViewBottom, this, &KeyControl::focusNext,
                Qt::UniqueConnection);
        connect(gallery, &VOlfGalleryView::sigIndexHovered, this, &KeyControl::onRowHovered,
                Qt::UniqueConnection);
    }
    std::stable_sort(found.begin(), found.end(), comesBefore);
    return found;
}

void KeyControl::installItemFilters()
{
    for (QWidget *item : items())
        item->installEventFilter(this);
}

void KeyControl::move(bool upward)
{
    QList<QWidget *> round = items();
    if (upward)
        std::reverse(round.begin(), round.end());
    // Puts the item after the current one in front: from A B C D with B current, the index 1
    // rotates by 2 to C D A B. Without a current item the index is -1, nothing is rotated, and the
    // walk starts at the first item, or at the last when it goes up.
    std::rotate(round.begin(), round.begin() + (round.indexOf(m_current) + 1), round.end());
    const auto next = std::find_if_not(round.cbegin(), round.cend(), isEmptyGallery);
    if (next == round.cend())
        return;
    // The walk may have come round to the gallery that it left, which is then entered from its other end.
    removeCursor(std::exchange(m_current, nullptr));
    setCurrent(*next, upward);
}

void KeyControl::setCurrent(QWidget *item, bool upward)
{
    if (item == m_current)
        return;
    removeCursor(std::exchange(m_current, item));
    if (!item)
        return;
    setKeyFocused(item, true);

    VOlfGalleryModel *rows = rowsOf(item);
    if (!rows)
        return notifyGeometry(item, item->rect());
    // Focus can land on an empty gallery. It is already current here, so the move starts from it
    // and finds the next item with something to enter.
    if (isEmptyGallery(item))
        return move(upward);
    rows->hoverIndex(rows->reachEnd(upward));
    // Previews the font, as each further step within the gallery does.
    if (VOlfGalleryModelItem *row = rows->hoveredRow())
        row->showToolTip();
}

void KeyControl::onRowHovered(int row)
{
    auto *gallery = qobject_cast<VOlfGalleryView *>(sender());
    if (row < 0 || !gallery)
        return;
    // Not done by setCurrent, which would hover the gallery's end row in place of the row just
    // hovered.
    if (gallery != m_current)
        removeCursor(std::exchange(m_current, gallery));
    notifyGeometry(gallery, gallery->itemGemetry(row));
}

void KeyControl::notifyGeometry(QWidget *item, const QRect &rect)
{
    // What lies under the mouse must not jump away from it.
    const QRect globalRect = rect.translated(item->mapToGlobal({0, 0}));
    if (!globalRect.isEmpty() && !globalRect.contains(QCursor::pos()))
        emit sigGeometryChanged(item, globalRect);
}

bool KeyControl::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_panel || !m_watched || !m_lineEdit)
        return false;
    // Comes before the test below, which would return without clearing the cursor when the widget
    // already counts as hidden.
    if (watched == m_watched && event->type() == QEvent::Hide) {
        setCurrent(nullptr, false);
        return false;
    }
    if (m_watched->isHidden())
        return false;

    // A clicked item hands the focus back to the line edit but stays current, so the next arrow
    // key starts from it. The mark is taken from m_current, as setCurrent may have moved on from
    // an empty gallery.
    if (event->type() == QEvent::FocusIn && watched != m_lineEdit) {
        setCurrent(qobject_cast<QWidget *>(watched), false);
        setKeyFocused(m_current, false);
        m_lineEdit->setFocus(Qt::MouseFocusReason);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *gallery = qobject_cast<VOlfGalleryView *>(m_current);
    if (gallery && gallery->handleKeyPress(event))
        return true;
    return event->type() == QEvent::KeyPress && handleKeyPress(static_cast<QKeyEvent *>(event));
}

bool KeyControl::handleKeyPress(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return activateCurrent();
    case Qt::Key_Up:
        focusPrevious();
        return true;
    case Qt::Key_Down:
        focusNext();
        return true;
    default:
        return false;
    }
}

// False for a gallery or no current item, so that Return goes on to the widget it was sent to.
bool KeyControl::activateCurrent()
{
    if (auto *button = qobject_cast<VLiteButton *>(m_current)) {
        button->click();
        return true;
    }
    auto *titleBar = qobject_cast<VOlfComponentTitleBar *>(m_current);
    if (titleBar)
        titleBar->setExpanded(!titleBar->isExpanded(), false);
    return titleBar;
}
