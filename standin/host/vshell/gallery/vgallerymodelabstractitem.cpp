/*
 * Holds the state of one gallery row, tells the list it sits in about changes, and paints the row
 * in its default look. Setters that alter the look end in notifyStatusChanged, which asks for a
 * repaint of this row; those that alter the arrangement end in notifySizeChanged, which
 * invalidates the list's layout. Both go through d->list and do nothing while it is null, so a row
 * can be filled in before it is listed. Subclasses adapt a row by overriding its size, its drawing
 * and the yes-or-no questions that a view asks.
 */
#include "foundation/host/vshell/vgallerymodelabstractitem.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "host/vshell/gallery/gallerylook.h"
#include "host/vshell/gallery/itemprivate.h"

#include <QPainter>

using namespace gallery;

namespace {

constexpr int kRowWidth = 200;
constexpr int kRowHeight = 26;

// Stores the value and tells whether it differed from the old one, so that setters can stay silent
// when nothing changed. With field true and value false, exchange returns true, true != false
// holds, and the caller notifies; a second call with false returns false.
template <typename T>
bool assign(T &field, const T &value)
{
    return std::exchange(field, value) != value;
}

} // namespace

VGalleryModelAbstractItem::VGalleryModelAbstractItem(VGalleryAbstractModel *model)
    : QObject(model)
    , d(std::make_unique<Private>())
{}

// QObject has no copy, so the base starts afresh with the new parent and no signal connections are
// carried over. Private is copied whole, and then whatever belongs to the row's place in a list is
// reset: the copy of a hidden, checked row starts visible and unchecked, but keeps its text, icons
// and enabled state.
VGalleryModelAbstractItem::VGalleryModelAbstractItem(const VGalleryModelAbstractItem &other,
                                                     VGalleryAbstractModel *model)
    : QObject(model)
    , d(std::make_unique<Private>(*other.d))
{
    // The copy is in no list yet. With the old pointer it would send its notifications, and the
    // removal in its destructor, to the list of the row it was copied from.
    d->list = nullptr;
    d->visible = true;
    d->hovered = false;
    d->checked = false;
}

VGalleryModelAbstractItem::~VGalleryModelAbstractItem()
{
    // A row deleted while listed takes itself out, or the list would keep a dangling pointer. The
    // subclass part is already destroyed here, so virtual calls made on the row during the removal
    // reach the versions of this class.
    if (d->list)
        d->list->takeAt(d->list->indexOf(this));
}

VGalleryAbstractModel *VGalleryModelAbstractItem::model() const
{
    // The model is the QObject parent, a link separate from d->list. The result is null when there
    // is no parent or it is of another type.
    return qobject_cast<VGalleryAbstractModel *>(parent());
}

QString VGalleryModelAbstractItem::text() const
{
    return d->text;
}

void VGalleryModelAbstractItem::setText(const QString &text)
{
    if (assign(d->text, text))
        notifySizeChanged();
}

QString VGalleryModelAbstractItem::detail() const
{
    return d->detail;
}

void VGalleryModelAbstractItem::setDetail(const QString &detail)
{
    // No notification is needed: the detail is not painted here, and VGalleryView reads it afresh
    // for every tooltip event.
    d->detail = detail;
}

QIcon VGalleryModelAbstractItem::icon() const
{
    return d->icon;
}

void VGalleryModelAbstractItem::setIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so an unchanged icon cannot be detected and each call asks
    // for a repaint.
    d->icon = icon;
    notifyStatusChanged();
}

QIcon VGalleryModelAbstractItem::hoveredIcon() const
{
    return d->hoveredIcon;
}

void VGalleryModelAbstractItem::setHoveredIcon(const QIcon &icon)
{
    d->hoveredIcon = icon;
    notifyStatusChanged();
}

bool VGalleryModelAbstractItem::isVisible(VGalleryViewType) const
{
    return d->visible;
}

void VGalleryModelAbstractItem::setVisible(bool visible)
{
    if (assign(d->visible, visible))
        notifySizeChanged();
}

bool VGalleryModelAbstractItem::isEnabled() const
{
    return d->enabled;
}

void VGalleryModelAbstractItem::setEnabled(bool enabled)
{
    if (assign(d->enabled, enabled))
        notifyStatusChanged();
}

bool VGalleryModelAbstractItem::isHovered() const
{
    return d->hovered;
}

void VGalleryModelAbstractItem::setHovered(bool hovered)
{
    if (assign(d->hovered, hovered))
        notifyStatusChanged();
}

bool VGalleryModelAbstractItem::isChecked() const
{
    return d->checked;
}

void VGalleryModelAbstractItem::setChecked(bool checked)
{
    if (assign(d->checked, checked))
        notifyStatusChanged();
}

bool VGalleryModelAbstractItem::isFixed() const
{
    return d->fixed;
}

void VGalleryModelAbstractItem::setFixed(bool fixed)
{
    d->fixed = fixed;
}

bool VGalleryModelAbstractItem::isNewLine() const
{
    return d->newLine;
}

void VGalleryModelAbstractItem::setNewLine(bool newLine)
{
    if (assign(d->newLine, newLine))
        notifySizeChanged();
}

bool VGalleryModelAbstractItem::isInExpandingRight() const
{
    return d->inExpandingRight;
}

void VGalleryModelAbstractItem::setInExpandingRight(bool inExpandingRight)
{
    if (assign(d->inExpandingRight, inExpandingRight))
        notifySizeChanged();
}

int VGalleryModelAbstractItem::vSpace() const
{
    return d->vSpace;
}

void VGalleryModelAbstractItem::setVSpace(int space)
{
    if (assign(d->vSpace, space))
        notifySizeChanged();
}

bool VGalleryModelAbstractItem::isCheckeable() const
{
    return true;
}

bool VGalleryModelAbstractItem::isTriggerable() const
{
    // VGalleryView hovers and clicks only rows that return true here; an override with false takes
    // the row out of both mouse and arrow key handling.
    return true;
}

bool VGalleryModelAbstractItem::isClickable() const
{
    return false;
}

bool VGalleryModelAbstractItem::isSelectable() const
{
    return d->selectable;
}

void VGalleryModelAbstractItem::setSelectable(bool selectable)
{
    d->selectable = selectable;
}

void VGalleryModelAbstractItem::click()
{
    emit clicked();
}

// Both points come from VGalleryView in content coordinates: the row's top left corner, then the
// mouse. A row with a sub icon has to override this together with the setter and getter below,
// since the view compares the getter before and after the setter to decide on a repaint.
bool VGalleryModelAbstractItem::hitTestSubIcon(const QPoint &, const QPoint &)
{
    return false;
}

void VGalleryModelAbstractItem::setHoveredOnSubIcon(bool) {}

bool VGalleryModelAbstractItem::hoveredOnSubIcon() const
{
    return false;
}

QSize VGalleryModelAbstractItem::sizeHint() const
{
    return {scaled(kRowWidth), scaled(kRowHeight)};
}

void VGalleryModelAbstractItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    // The background goes first because its fills cover the whole row.
    drawBackGround(painter, rect, type);
    QRect content = rect.adjusted(scaled(kTextIndent), 0, -scaled(kTextIndent), 0);
    if (!d->icon.isNull())
        drawIcon(painter, vuiopt::cutRectLeft(content, rect.height(), painter->layoutDirection()));
    drawText(painter, content);
}

// A subclass needs its own override, or its copy becomes a plain row of this class. The given
// model becomes the parent and thereby the owner of the copy.
VGalleryModelAbstractItem *VGalleryModelAbstractItem::clone(VGalleryAbstractModel *model) const
{
    return new VGalleryModelAbstractItem(*this, model);
}

void VGalleryModelAbstractItem::notifyStatusChanged()
{
    if (d->list)
        d->list->requestRepaint(this);
}

void VGalleryModelAbstractItem::notifySizeChanged()
{
    if (d->list)
        d->list->invalidateLayout();
}

void VGalleryModelAbstractItem::drawBackGround(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    // Two separate tests: a row both checked and hovered gets both fills, the hover on top.
    if (d->checked)
        fillRounded(painter, rect, color(Color::Checked));
    if (d->hovered)
        fillRounded(painter, rect, color(Color::Hover));
}

void VGalleryModelAbstractItem::drawIcon(QPainter *painter, const QRect &rect)
{
    const QIcon &icon = d->hovered && !d->hoveredIcon.isNull() ? d->hoveredIcon : d->icon;
    // Each dimension is limited on its own, so an icon of 16 by 16 in a strip of 26 by 10 gets 16
    // by 10.
    const QSize size = QSize(scaled(kIconSize), scaled(kIconSize)).boundedTo(rect.size());
    icon.paint(painter, vuiopt::calcSubRect(rect, size), Qt::AlignCenter,
               d->enabled ? QIcon::Normal : QIcon::Disabled);
}

void VGalleryModelAbstractItem::drawText(QPainter *painter, const QRect &rect)
{
    drawLine(painter, rect, d->text, d->enabled ? Color::Text : Color::DisabledText);
}
