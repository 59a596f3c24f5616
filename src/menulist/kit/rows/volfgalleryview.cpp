#include "menulist/kit/rows/volfgalleryview.h"

#include "menulist/kit/rows/fontnamepainting.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kLookAheadDelayMs = 15;
constexpr int kGapReach = 10;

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
    connect(&m_lookAheadTimer, &QTimer::timeout, this, &VOlfGalleryView::prepareNextRow);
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
    // The next row of a long list may not have been made yet.
    if (isVertical(press) && galleryModel())
        galleryModel()->bindBeside(galleryModel()->hoveredIndex(), press->key() == Qt::Key_Down ? 1 : -1);
    const QPointer<VOlfGalleryView> self(this);
    const bool handled = VGalleryView::event(press);
    if (self && hoveredRow())
        hoveredRow()->showToolTip();
    return handled;
}

void VOlfGalleryView::paintEvent(QPaintEvent *event)
{
    if (RowWindow *window = galleryModel() ? galleryModel()->rowWindow() : nullptr)
        window->followSight();
    if (galleryModel())
        gatherShownNames(this, event->rect(), galleryModel()->nameDrawer());
    VGalleryView::paintEvent(event);
    planLookAhead();
}

void VOlfGalleryView::hideEvent(QHideEvent *event)
{
    VGalleryView::hideEvent(event);
    m_lookAheadTimer.stop();
    m_plannedFor = {};
}

void VOlfGalleryView::planLookAhead()
{
    const QRect inSight = visibleRegion().boundingRect();
    if (std::exchange(m_plannedFor, inSight) == inSight || !galleryModel())
        return;
    m_rowsToPrepare.clear();
    const QRect reach = inSight.adjusted(0, -window()->height(), 0, window()->height());
    for (const auto &[edge, step] : {std::pair(inSight.bottom(), 1), std::pair(inSight.top(), -1)}) {
        // The edge may lie in the gap between two rows.
        int index = qMax(indexAt({0, edge}), indexAt({0, edge - step * kGapReach}));
        for (; index >= 0 && itemGemetry(index).intersects(reach);
             index = galleryModel()->nextNavigableIndex(index + step, step))
            m_rowsToPrepare.append(index);
    }
    m_lookAheadTimer.start(kLookAheadDelayMs);
}

// One row a turn, so that input never waits for more than one face.
void VOlfGalleryView::prepareNextRow()
{
    if (m_rowsToPrepare.isEmpty() || !galleryModel())
        return m_lookAheadTimer.stop();
    m_lookAheadTimer.setInterval(0);
    const int index = m_rowsToPrepare.takeFirst();
    VOlfGalleryModelItem *row = galleryModel()->itemAt(index);
    // A cloud font's subset is fetched only once its row is in sight.
    if (!row || !row->isInstalled())
        return;
    QPixmap scratch(1, 1);
    QPainter painter(&scratch);
    row->drawItem(&painter, itemGemetry(index), VGalleryViewType::Default);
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
