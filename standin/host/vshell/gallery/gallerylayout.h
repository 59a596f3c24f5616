#pragma once

#include <QRect>

#include <vector>

class VGalleryAbstractModel;

// Where the visible rows of a model lie. It does not depend on the view's width, so a resize costs nothing,
// and every query takes logarithmic time.
class GalleryLayout
{
public:
    struct Cell
    {
        int index;
        int top; // of the cell's line, as is the height
        int height;
        int trailing; // the room between the cell and the trailing edge
        int width;    // 0: as far as the leading edge

        QRect rect(int viewWidth, Qt::LayoutDirection direction) const;
    };

    struct Range
    {
        const Cell *first;
        const Cell *last;

        const Cell *begin() const { return first; }
        const Cell *end() const { return last; }
    };

    // Lays the rows out, unless the model is as it was the last time.
    void follow(const VGalleryAbstractModel *model);

    QSize size() const { return m_size; }
    // Null for a hidden row.
    const Cell *cellOf(int index) const;
    // The cells that touch the band, edges included.
    Range cellsBetween(int top, int bottom) const;

private:
    std::vector<Cell> m_cells;
    QSize m_size{0, 0};
    quint64 m_revision = 0;
};
