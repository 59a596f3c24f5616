#include "menulist/kit/rows/volfgallerymodel.h"

#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vxapplication.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

VOlfGalleryModel::VOlfGalleryModel(QObject *parent)
    : VGalleryAbstractModel(VxApplication::instance(), parent)
    , m_nameDrawer(VOlfSubsetFontDrawer::instance())
{
    if (m_nameDrawer)
        connect(m_nameDrawer, &VOlfSubsetFontDrawer::sigUpdated, this, &VOlfGalleryModel::updateGalleryView);
}

VOlfSubsetFontDrawer *VOlfGalleryModel::nameDrawer() const
{
    return m_nameDrawer;
}

VOlfGalleryModelItem *VOlfGalleryModel::itemAt(int index) const
{
    return qobject_cast<VOlfGalleryModelItem *>(element(index));
}

VOlfGalleryModelItem *VOlfGalleryModel::hoveredRow() const
{
    return itemAt(hoveredIndex());
}

int VOlfGalleryModel::firstNavigableIndex() const
{
    return nextNavigableIndex(0, 1);
}

int VOlfGalleryModel::lastNavigableIndex() const
{
    return nextNavigableIndex(count() - 1, -1);
}

int VOlfGalleryModel::nextNavigableIndex(int from, int step) const
{
    for (int index = from; element(index); index += step) {
        if (element(index)->isVisible() && itemAt(index))
            return index;
    }
    return -1;
}

int VOlfGalleryModel::reachEnd(bool last)
{
    if (!m_window)
        return last ? lastNavigableIndex() : firstNavigableIndex();
    return m_window->bind(last ? m_window->placeCount() - 1 : 0);
}

void VOlfGalleryModel::bindBeside(int index, int step)
{
    if (!m_window)
        return;
    const int place = m_window->placeOf(index);
    if (place >= 0)
        m_window->bind(place + step);
    else if (index < 0)
        reachEnd(step < 0);
}

VGalleryView *VOlfGalleryModel::galleryView() const
{
    if (!m_view && parent())
        m_view = parent()->findChild<VGalleryView *>();
    if (!m_view)
        m_view = qobject_cast<VGalleryView *>(parent());
    return m_view;
}

void VOlfGalleryModel::showTooTip(const QRect &)
{
    if (VOlfGalleryModelItem *row = hoveredRow())
        row->showToolTip();
}

void VOlfGalleryModel::hideToolTip()
{
    if (VOlfGalleryModelItem *row = hoveredRow())
        row->hideToolTip();
}
