/*
 * Turns clicks and hovers on the popup's list into the same events on the drop-down's model. Both
 * pass through ownerIndexOf, which finds the matching row there by its pairing or, failing that,
 * by its text. A click then closes the drop-down.
 */
#include "gallery/secondpopup/vfontsecondpopupcontentwidget.h"

#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/widgethelpers.h"

#include <QStackedLayout>

using Content = VFontSecondPopupContentWidget;

Content::VFontSecondPopupContentWidget(VGalleryAbstractModel *listModel, VGalleryAbstractModel *ownerModel,
                                       QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_ownerModel(ownerModel)
    , m_listModel(listModel)
    , m_dropDown(parent)
{
    setMinimumWidth(scaled(kMinimumWidth));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QStackedLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(new VScrollGalleryView(listModel, this));

    // Without both models the list is still shown, but nothing is connected.
    if (!listModel || !ownerModel)
        return;
    connect(listModel, &VGalleryAbstractModel::indexClicked, this, &Content::onIndexClicked);
    connect(listModel, &VGalleryAbstractModel::indexHovered, this, &Content::onIndexHovered);
    // Signal is chained to signal, so listeners of the drop-down's model react as if its own row
    // had been clicked.
    connect(this, &Content::indexClicked, ownerModel, &VGalleryAbstractModel::indexClicked);
    connect(this, &Content::indexHovered, ownerModel, &VGalleryAbstractModel::indexHovered);
}

void Content::setItemData(VGalleryModelAbstractItem *listRow, VGalleryModelAbstractItem *ownerRow)
{
    m_ownerRows.insert(listRow, ownerRow);
}

void Content::onIndexClicked(int index)
{
    const int ownerIndex = ownerIndexOf(index);
    // Row 0 is refused along with -1, and the search by text stops above it too.
    if (ownerIndex < 1)
        return;
    // A family's list outlives its popup, and must not show a font as current that may no longer be.
    m_listModel->clearSelectStatus();
    emit indexClicked(ownerIndex);
    if (m_dropDown)
        m_dropDown->close();
}

void Content::onIndexHovered(int index)
{
    if (const int ownerIndex = ownerIndexOf(index); ownerIndex >= 1)
        emit indexHovered(ownerIndex);
}

int Content::ownerIndexOf(int listIndex) const
{
    if (!m_listModel || !m_ownerModel)
        return -1;
    const auto *row = qobject_cast<VxGalleryModelFontItem *>(m_listModel->element(listIndex));
    if (!row || !row->isDownloaded())
        return -1;
    // A paired row is answered from its pair alone, without a search by text.
    if (m_ownerRows.contains(row))
        return m_ownerModel->indexOf(m_ownerRows.value(row));
    // The search runs upwards from the end, so of two rows with the same text, at 3 and 40, it
    // returns 40.
    for (int index = m_ownerModel->count() - 1; index >= 1; --index) {
        const auto *candidate = qobject_cast<VxGalleryModelFontItem *>(m_ownerModel->element(index));
        if (candidate && candidate->text() == row->text())
            return index;
    }
    return -1;
}
