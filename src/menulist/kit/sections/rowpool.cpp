#include "menulist/kit/sections/rowpool.h"

#include "foundation/host/vshell/vgallerymodelabstractitem.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"

#include <QSet>

#include <algorithm>

namespace {

// Before the list is first in sight, as many rows as a tall drop-down shows.
constexpr int kRowsBeforeSight = 40;

} // namespace

// The room of rows that are not made: blank, and out of reach of the mouse and the keys.
class RowSpacer : public VGalleryModelAbstractItem
{
public:
    explicit RowSpacer(VGalleryAbstractModel *model) : VGalleryModelAbstractItem(model)
    {
        setVSpace(0);
        setVisible(false);
        // For the host's UI automation, which sees the model's items.
        setProperty("qtspyItemFlag", QStringLiteral("RowSpacer"));
    }

    void setHeight(int height)
    {
        if (std::exchange(m_height, height) == height)
            return;
        setVisible(height > 0);
        notifySizeChanged();
    }

    QSize sizeHint() const override { return {0, m_height}; }
    bool isTriggerable() const override { return false; }
    bool isSelectable() const override { return false; }
    void drawItem(QPainter *, const QRect &, VGalleryViewType) override {}

private:
    int m_height = 0;
};

RowPool::RowPool(VOlfGalleryModel *model, VOlfGalleryView *view, MakeRow makeRow)
    : QObject(model)
    , m_model(model)
    , m_view(view)
    , m_makeRow(std::move(makeRow))
{
    model->setRowWindow(this);
}

void RowPool::setFonts(const FontSequence &fonts, const KeepRow &keep)
{
    m_fonts = fonts;
    relist();
    rebind(keep);
}

bool RowPool::filter(const FontTest &passes)
{
    m_filter = passes;
    const QVector<int> before = m_listed;
    relist();
    if (m_listed != before || !m_above)
        rebind([](const VOlfGalleryModelItem *) { return true; });
    return placeCount() > 0;
}

void RowPool::relist()
{
    m_listed.clear();
    m_listed.reserve(m_fonts.size());
    for (int index = 0; index < m_fonts.size(); ++index) {
        if (!m_filter || m_filter(m_fonts.at(index)))
            m_listed.append(index);
    }
    ++m_revision;
}

void RowPool::rebind(const KeepRow &keep)
{
    ensureSpacers();
    // The rows stay near the places that they had.
    const int count = qMax(boundCount(), kRowsBeforeSight);
    const int first = qBound(0, m_first, qMax(0, placeCount() - count));
    const int last = qMin(placeCount(), first + count);
    QSet<QString> names;
    for (int place = first; place < last; ++place)
        names.insert(fontAt(place).name);
    for (int index = boundCount(); index >= 1; --index) {
        const VOlfGalleryModelItem *row = m_model->itemAt(index);
        if (!keep(row) || !names.contains(row->fontName()))
            unbind(index);
    }
    // The rows that stayed are in the fonts' order; the others are made between them.
    m_first = first;
    for (int place = first; place < last; ++place) {
        const VOlfGalleryModelItem *row = m_model->itemAt(1 + place - first);
        if (!row || row->fontName() != fontAt(place).name)
            insertRow(1 + place - first, fontAt(place));
    }
    while (boundCount() > last - first)
        unbind(boundCount());
    updateSpacers();
}

const VOlfGalleryModelItem *RowPool::madeRow(int place) const
{
    const bool made = place >= m_first && place < m_first + boundCount();
    return made ? m_model->itemAt(1 + place - m_first) : nullptr;
}

int RowPool::placeOfName(const QString &name) const
{
    for (int place = 0; place < placeCount(); ++place) {
        if (fontAt(place).name == name)
            return place;
    }
    return -1;
}

int RowPool::placeOf(int modelIndex) const
{
    if (!m_model->itemAt(modelIndex))
        return -1;
    return m_first + modelIndex - 1;
}

int RowPool::bind(int place)
{
    if (place < 0 || place >= placeCount())
        return -1;
    if (place < m_first || place >= m_first + boundCount()) {
        const int half = qMax(boundCount(), kRowsBeforeSight) / 2;
        bindRange(place - half, place + half);
    }
    return 1 + place - m_first;
}

// Rows are made a screen ahead in both directions, and again once the sight comes within half a screen of
// the last row made.
void RowPool::followSight()
{
    if (!m_view || !m_view->isVisible() || !m_above || rowPitch() <= 0)
        return;
    const QRect sight = m_view->visibleRegion().boundingRect().translated(0, m_view->viewPort());
    if (sight.isEmpty())
        return;
    const int top = sight.top() / rowPitch();
    const int bottom = sight.bottom() / rowPitch();
    const int screen = bottom - top + 1;
    const int needFirst = qMax(0, top - screen / 2);
    const int needLast = qMin(placeCount(), bottom + 1 + screen / 2);
    if (needFirst >= m_first && needLast <= m_first + boundCount())
        return;
    int first = top - screen;
    int last = bottom + 1 + screen;
    // The row that the keyboard is on stays, as the list is about to scroll to it.
    const int hovered = placeOf(m_model->hoveredIndex());
    if (hovered >= 0 && hovered >= first - 2 * screen && hovered < last + 2 * screen) {
        first = qMin(first, hovered);
        last = qMax(last, hovered + 1);
    }
    bindRange(first, last);
}

int RowPool::boundCount() const
{
    return m_above ? m_model->count() - 2 : 0;
}

int RowPool::rowPitch() const
{
    if (m_pitch <= 0) {
        if (const VOlfGalleryModelItem *row = m_model->itemAt(1))
            m_pitch = row->sizeHint().height() + row->vSpace();
    }
    return m_pitch;
}

void RowPool::bindRange(int first, int last)
{
    first = qBound(0, first, placeCount());
    last = qBound(first, last, placeCount());
    while (m_first < first && boundCount() > 0) {
        unbind(1);
        ++m_first;
    }
    while (boundCount() > 0 && m_first + boundCount() > last)
        unbind(boundCount());
    if (boundCount() == 0)
        m_first = first;
    while (m_first > first) {
        --m_first;
        insertRow(1, fontAt(m_first));
    }
    while (m_first + boundCount() < last)
        insertRow(1 + boundCount(), fontAt(m_first + boundCount()));
    updateSpacers();
}

void RowPool::unbind(int modelIndex)
{
    VOlfGalleryModelItem *row = m_model->itemAt(modelIndex);
    if (!row)
        return;
    if (m_model->currentIndex() == modelIndex)
        m_currentName = row->fontName();
    const VOlfPlumeFontInstaller *installer = row->isDownloading() ? row->installer() : nullptr;
    if (!installer)
        return m_model->removeElement(modelIndex, false);

    m_model->takeAt(modelIndex);
    auto *ticket = new QObject(row);
    m_parked.append({row, ticket});
    const auto drop = [this, row] {
        m_parked.erase(std::remove_if(m_parked.begin(), m_parked.end(),
                                      [row](const Parked &parked) { return parked.row == row; }),
                       m_parked.end());
        row->deleteLater();
    };
    connect(installer, &VOlfPlumeFontInstaller::sigDownloadSucceeded, ticket, drop);
    connect(installer, &VOlfPlumeFontInstaller::sigInstallFailed, ticket, drop);
    // An installer that goes, with its controller, ends no download that the row could still show.
    connect(installer, &QObject::destroyed, ticket, drop);
}

void RowPool::insertRow(int modelIndex, const PlumeFont &font)
{
    VOlfGalleryModelItem *row = takeParked(font.name);
    if (!row)
        row = m_makeRow(font);
    m_model->insertElement(modelIndex, row);
    if (!m_currentName.isEmpty() && row->fontName() == m_currentName && m_model->currentIndex() < 0)
        m_model->setCurrentIndex(modelIndex);
}

VOlfGalleryModelItem *RowPool::takeParked(const QString &name)
{
    for (int index = 0; index < m_parked.size(); ++index) {
        VOlfGalleryModelItem *row = m_parked.at(index).row;
        if (row && row->fontName() == name) {
            delete m_parked.takeAt(index).ticket;
            return row;
        }
    }
    return nullptr;
}

void RowPool::ensureSpacers()
{
    if (m_above)
        return;
    m_above = new RowSpacer(m_model);
    m_below = new RowSpacer(m_model);
    m_model->insertElement(0, m_above);
    m_model->addElement(m_below);
}

void RowPool::updateSpacers()
{
    const int pitch = rowPitch();
    m_above->setHeight(m_first * pitch);
    m_below->setHeight((placeCount() - m_first - boundCount()) * pitch);
}
