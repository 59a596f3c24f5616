/*
 * Places the visible rows of a model and answers which of them lie where. follow walks the model
 * once and stores a cell for each visible row, in model order; the queries then search those cells
 * by halving, so they rely on that order. Cells are stored without the view's width, and rect
 * works out the horizontal place when asked. Call follow before a query whenever the model may
 * have changed.
 */
#include "host/vshell/gallery/gallerylayout.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"
#include "host/vshell/gallery/gallerylook.h"

#include <QApplication>

#include <algorithm>

namespace {

// The room that a row needs beside the buttons in its line.
int captionWidth(const VGalleryModelAbstractItem *item)
{
    const auto *title = qobject_cast<const VGalleryModelTitleItem *>(item);
    return QApplication::fontMetrics().horizontalAdvance(title ? title->caption() : item->text())
           + 2 * gallery::scaled(gallery::kTextIndent) + 1;
}

} // namespace

QRect GalleryLayout::Cell::rect(int viewWidth, Qt::LayoutDirection direction) const
{
    // With buttons 20 and 30 wide after a row, in a view of 200, the row has trailing 50 and spans
    // 0 to 150; the buttons start at 150 and 170. Right to left, the three start at 50, 30 and 0.
    const int actualWidth = width ? width : viewWidth - trailing;
    const int left = direction == Qt::RightToLeft ? trailing : viewWidth - trailing - actualWidth;
    return {left, top, actualWidth, height};
}

void GalleryLayout::follow(const VGalleryAbstractModel *model)
{
    // 0 stands for no model. A model starts counting at 1, so a fresh layout does not skip its
    // first model.
    const quint64 revision = model ? model->layoutRevision() : 0;
    if (std::exchange(m_revision, revision) == revision)
        return;

    m_cells.clear();
    m_size = {0, 0};
    const int count = model ? model->count() : 0;
    m_cells.reserve(count);
    size_t lineStart = 0;
    for (int index = 0; index < count; ++index) {
        const VGalleryModelAbstractItem *item = model->element(index);
        if (!item->isVisible())
            continue;
        const QSize hint = item->sizeHint();
        // Without a visible cell before it there is no line to join, and the row gets a line of
        // its own.
        if (item->isInExpandingRight() && !item->isNewLine() && !m_cells.empty()) {
            for (size_t earlier = lineStart; earlier < m_cells.size(); ++earlier)
                m_cells[earlier].trailing += hint.width();
            // Read after the loop, so that trailing already includes the new button.
            const Cell line = m_cells[lineStart];
            m_cells.push_back({index, line.top, line.height, 0, hint.width()});
            m_size.setWidth(qMax(m_size.width(), captionWidth(model->element(line.index)) + line.trailing));
            continue;
        }
        lineStart = m_cells.size();
        m_cells.push_back({index, m_size.height(), hint.height(), 0, 0});
        m_size = {qMax(m_size.width(), hint.width()), m_size.height() + hint.height() + item->vSpace()};
    }
}

const GalleryLayout::Cell *GalleryLayout::cellOf(int index) const
{
    const auto cell = std::partition_point(m_cells.begin(), m_cells.end(),
                                           [index](const Cell &cell) { return cell.index < index; });
    return cell != m_cells.end() && cell->index == index ? &*cell : nullptr;
}

GalleryLayout::Range GalleryLayout::cellsBetween(int top, int bottom) const
{
    const Cell *end = m_cells.data() + m_cells.size();
    const Cell *first = std::partition_point(
        m_cells.data(), end, [top](const Cell &cell) { return cell.top + cell.height <= top; });
    // A cell that ends at top is left out, one that starts at bottom is kept: of rows 20 high
    // without spacing, the band 20 to 40 yields the second and third.
    return {first,
            std::partition_point(first, end, [bottom](const Cell &cell) { return cell.top <= bottom; })};
}
