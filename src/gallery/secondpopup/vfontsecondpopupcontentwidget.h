#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelabstractitem.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

// The list in a second popup. A click or hover on a downloaded font acts on that font's row in the drop-down.
// It owns neither model.
class VFontSecondPopupContentWidget : public QWidget
{
    Q_OBJECT
public:
    // In design pixels.
    static constexpr int kMinimumWidth = 250;

    // The parent is the drop-down, which a choice closes.
    VFontSecondPopupContentWidget(VGalleryAbstractModel *listModel, VGalleryAbstractModel *ownerModel,
                                  QWidget *parent);

    // Pairs a row of the list with one of the drop-down. Other rows are matched by their text.
    void setItemData(VGalleryModelAbstractItem *listRow, VGalleryModelAbstractItem *ownerRow);

signals:
    // The indexes are the drop-down's, and only a downloaded font of the list gives one.
    // A font of the list was clicked; the drop-down closes right after.
    void indexClicked(int index);
    // A font of the list was hovered; the drop-down's model passes it on as its own indexHovered.
    void indexHovered(int index);

private:
    void onIndexClicked(int index);
    void onIndexHovered(int index);
    // Below 1 when there is no row to act on.
    int ownerIndexOf(int listIndex) const;

    QPointer<VGalleryAbstractModel> m_ownerModel;
    QPointer<VGalleryAbstractModel> m_listModel;
    QPointer<QWidget> m_dropDown;
    QHash<const VGalleryModelAbstractItem *, QPointer<VGalleryModelAbstractItem>> m_ownerRows;
};
