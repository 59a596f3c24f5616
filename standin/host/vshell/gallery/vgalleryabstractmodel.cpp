/*
 * Holds the ordered rows of a gallery, tracks the current and the hovered one, and reports changes
 * to whoever shows them. Each row points back to its model and remembers its last index, which
 * insertElement and takeAt keep in step with the list. Changes to the list go through
 * invalidateLayout, which raises a revision at once and announces it later, in one signal for many
 * changes. A click runs through clickIndex, which may trigger the row, select it, or both.
 */
#include "foundation/host/vshell/vgalleryabstractmodel.h"

#include "host/vshell/gallery/gallerylook.h"
#include "host/vshell/gallery/itemprivate.h"

#include <QPointer>

struct VGalleryAbstractModel::Private
{
    QPointer<QObject> hostObject;
    // A QList, because it also inserts and removes at the front in constant time.
    QList<VGalleryModelAbstractItem *> items;
    // Neither pointer clears itself, so takeAt and clear reset both before a row leaves for good.
    VGalleryModelAbstractItem *current = nullptr;
    VGalleryModelAbstractItem *hovered = nullptr;
    quint64 revision = 1;
    // True from the first change until its queued announcement runs.
    bool changePending = false;
};

VGalleryAbstractModel::VGalleryAbstractModel(QObject *hostObject, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->hostObject = hostObject;
}

VGalleryAbstractModel::~VGalleryAbstractModel()
{
    // The rows are children and are deleted by the base class, when the private state is already
    // gone. Without a list they no longer refer to it.
    for (VGalleryModelAbstractItem *item : qAsConst(d->items))
        item->d->list = nullptr;
}

QObject *VGalleryAbstractModel::hostObject() const
{
    return d->hostObject;
}

int VGalleryAbstractModel::count() const
{
    return d->items.size();
}

VGalleryModelAbstractItem *VGalleryAbstractModel::element(int index) const
{
    // Gives null for an index out of range, -1 included; many methods here rely on that.
    return d->items.value(index);
}

int VGalleryAbstractModel::indexOf(const VGalleryModelAbstractItem *item) const
{
    if (!item || item->d->list != this)
        return -1;
    // The remembered index is trusted only if the row really stands there. Otherwise all rows are
    // renumbered, so further lookups are quick until the list shifts again. After an insertion in
    // front of rows 0, 1 and 2, the first lookup of one of them corrects them all to 1, 2 and 3.
    if (element(item->d->indexHint) != item) {
        for (int index = 0; index < d->items.size(); ++index)
            d->items.at(index)->d->indexHint = index;
    }
    return item->d->indexHint;
}

int VGalleryAbstractModel::addElement(VGalleryModelAbstractItem *item)
{
    return insertElement(count(), item);
}

int VGalleryAbstractModel::insertElement(int index, VGalleryModelAbstractItem *item)
{
    if (!item)
        return -1;
    // A row stands in one list at a time, and the previous one may be this model.
    if (VGalleryAbstractModel *previous = item->d->list)
        previous->takeAt(previous->indexOf(item));
    if (item->parent() != this)
        item->setParent(this);

    // Bounded only now, because taking the row out may have shortened the list: in a model of
    // three, reinserting a row at 3 puts it at 2.
    index = qBound(0, index, count());
    d->items.insert(index, item);
    item->d->list = this;
    item->d->indexHint = index;
    invalidateLayout();
    emit elementInserted(index, item);
    return index;
}

void VGalleryAbstractModel::removeElement(int index, bool repaint)
{
    VGalleryModelAbstractItem *item = takeAt(index);
    if (!item)
        return;
    // Deferred, so that code still working with the row, such as its own click, can finish.
    item->deleteLater();
    if (repaint)
        update();
}

void VGalleryAbstractModel::removeElement(VGalleryModelAbstractItem *item)
{
    removeElement(indexOf(item));
}

// Takes the row out without deleting it; its parent stays the same. The current and hovered marks
// are cleared before elementRemoved, so listeners find neither pointing to the row.
VGalleryModelAbstractItem *VGalleryAbstractModel::takeAt(int index)
{
    if (!element(index))
        return nullptr;
    VGalleryModelAbstractItem *item = d->items.takeAt(index);
    item->d->list = nullptr;
    invalidateLayout();
    if (item == d->current)
        clearSelectStatus();
    if (item == d->hovered)
        updateHoveredItem(-1);
    emit elementRemoved(index, item);
    return item;
}

// The target is the row's index after the move: moving 0 to 2 turns a, b, c into b, c, a. No
// removal or insertion is signalled.
void VGalleryAbstractModel::moveElement(int from, int to)
{
    if (from == to || !element(from) || !element(to))
        return;
    d->items.move(from, to);
    invalidateLayout();
}

void VGalleryAbstractModel::clear()
{
    clearSelectStatus();
    updateHoveredItem(-1);
    for (VGalleryModelAbstractItem *item : std::exchange(d->items, {})) {
        item->d->list = nullptr;
        item->deleteLater();
    }
    invalidateLayout();
}

int VGalleryAbstractModel::currentIndex() const
{
    return indexOf(d->current);
}

void VGalleryAbstractModel::setCurrentIndex(int index)
{
    VGalleryModelAbstractItem *item = element(index);
    // The previous row is unchecked first, even if it is the same one, which is then checked
    // again. An index of -1 just clears the choice.
    if (VGalleryModelAbstractItem *previous = std::exchange(d->current, item))
        previous->setChecked(false);
    if (item && item->isCheckeable())
        item->setChecked(true);
}

void VGalleryAbstractModel::clearSelectStatus()
{
    setCurrentIndex(-1);
}

int VGalleryAbstractModel::hoveredIndex() const
{
    return indexOf(d->hovered);
}

void VGalleryAbstractModel::hoverIndex(int index)
{
    VGalleryModelAbstractItem *item = element(index);
    if (item != d->hovered) {
        if (d->hovered)
            hideToolTip();
        if (VGalleryModelAbstractItem *previous = std::exchange(d->hovered, item)) {
            previous->setHoveredOnSubIcon(false);
            previous->setHovered(false);
        }
        if (item)
            item->setHovered(true);
    }
    // Sent even if the row is the same as before; updateHoveredItem is the variant that stays
    // silent then.
    emit indexHovered(hoveredIndex());
}

void VGalleryAbstractModel::updateHoveredItem(int index)
{
    if (element(index) != d->hovered)
        hoverIndex(index);
}

void VGalleryAbstractModel::clickIndex(int index)
{
    // A guarded pointer, because the click below may delete the row.
    const QPointer<VGalleryModelAbstractItem> item = element(index);
    if (!item || !item->isEnabled() || !item->isTriggerable())
        return;
    // Asked first: the click may download the font, and must not then apply it a second time.
    const bool selectable = item->isSelectable();
    if (item->isClickable())
        item->click();
    // The click may have run an event loop, and moved or removed the row. If the row lives, so does its
    // model.
    if (!selectable || !item || indexOf(item) < 0)
        return;
    // The index is looked up again, since the click may have moved the row.
    setCurrentIndex(indexOf(item));
    emit indexClicked(indexOf(item));
}

QColor VGalleryAbstractModel::getBackColor(bool, bool) const
{
    return gallery::color(gallery::Color::Background);
}

bool VGalleryAbstractModel::isShowTootip() const
{
    return false;
}

void VGalleryAbstractModel::showTooTip(const QRect &) {}

void VGalleryAbstractModel::hideToolTip() {}

bool VGalleryAbstractModel::canLoadNextPage() const
{
    return false;
}

bool VGalleryAbstractModel::loadNextPageItems()
{
    return false;
}

quint64 VGalleryAbstractModel::layoutRevision() const
{
    return d->revision;
}

void VGalleryAbstractModel::update()
{
    emit repaintRequested(-1);
}

void VGalleryAbstractModel::updateGalleryView()
{
    update();
}

// Filling in 1000 rows raises the revision 1000 times but queues a single changed(). Readers of
// layoutRevision see the change at once, without waiting for the signal.
void VGalleryAbstractModel::invalidateLayout()
{
    ++d->revision;
    if (std::exchange(d->changePending, true))
        return;
    const auto announce = [this] {
        // Reset before the signal, so that a listener that alters the model gets a new
        // announcement.
        d->changePending = false;
        emit changed();
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void VGalleryAbstractModel::requestRepaint(const VGalleryModelAbstractItem *item)
{
    // A pending change repaints everything anyway, and finding the row in mid-fill would not be cheap.
    if (!d->changePending)
        emit repaintRequested(indexOf(item));
}
