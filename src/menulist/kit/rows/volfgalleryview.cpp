#include "menulist/kit/rows/volfgalleryview.h"

#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QKeyEvent>

namespace {

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isPinShortcut(const QKeyEvent *event)
{
    return isReturn(event) && event->modifiers().testFlag(Qt::ShiftModifier);
}

bool isVertical(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
}

bool isHorizontal(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
}

} // namespace

VOlfGalleryView::VOlfGalleryView(VGalleryAbstractModel *model, QWidget *parent)
    : VGalleryView(model, VGalleryViewType::Default, parent)
{
    setProperty("qtspyName", "VOlfGalleryView");
    // The keyboard control learns of a click from the focus, which it then hands back.
    setFocusPolicy(Qt::ClickFocus);
    connect(model, &VGalleryAbstractModel::indexHovered, this, &VOlfGalleryView::sigIndexHovered);
}

VOlfGalleryModel *VOlfGalleryView::galleryModel() const
{
    return qobject_cast<VOlfGalleryModel *>(model());
}

VOlfGalleryModelItem *VOlfGalleryView::hoveredRow() const
{
    return galleryModel() ? galleryModel()->hoveredRow() : nullptr;
}

bool VOlfGalleryView::handleKeyPress(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyRelease)
        return (isReturn(key) || isVertical(key) || isHorizontal(key)) && VGalleryView::event(event);
    // The shortcut acts on its release; its press must not choose the font.
    return isPinShortcut(key) || ((isReturn(key) || isVertical(key)) && navigate(key));
}

bool VOlfGalleryView::navigate(QKeyEvent *press)
{
    // Before the click, as with the mouse: the click may close the drop-down, which ends the hover.
    if (isReturn(press) && hoveredRow())
        hoveredRow()->reportClick(false);
    const QPointer<VOlfGalleryView> self(this);
    const bool handled = VGalleryView::event(press);
    if (self && hoveredRow())
        hoveredRow()->showToolTip();
    return handled;
}

void VOlfGalleryView::mousePressEvent(QMouseEvent *event)
{
    VGalleryView::mousePressEvent(event);
    if (VOlfGalleryModelItem *row = hoveredRow())
        row->notifyStatusChanged();
}

void VOlfGalleryView::keyReleaseEvent(QKeyEvent *event)
{
    if (isHorizontal(event))
        return;
    if (isPinShortcut(event)) {
        if (VOlfGalleryModelItem *row = hoveredRow())
            row->pinByShortcut();
        return;
    }
    VGalleryView::keyReleaseEvent(event);
    if (VOlfGalleryModelItem *row = hoveredRow())
        row->showShortcutTip();
}
