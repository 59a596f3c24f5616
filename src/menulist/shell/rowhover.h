#pragma once

#include "foundation/host/nuolite/vlitepopupwidget.h"
#include "foundation/usage/usageevents.h"

#include <QPointer>

class VOlFontPreviewWidget;
class VOlfGalleryModelItem;
class VOlfToolTip;

// The preview card and the tooltips of the rows of all the application's menu lists. The card of a row's font
// comes as the mouse enters the row and goes a while after it leaves; a tooltip comes and goes as the row
// asks. There is one card and one tooltip at a time. Owned by the controller; GUI thread only.
class RowHover : public QObject
{
public:
    ~RowHover() override;

    // The row's font is previewed while the mouse is over it.
    void wireHover(VOlfGalleryModelItem *row);
    // The row's tooltips are shown as a bubble beside it.
    void wireToolTip(VOlfGalleryModelItem *row);
    void showHoverPreview(VOlfGalleryModelItem *row);

private:
    VOlfGalleryModelItem *senderRow() const;
    void onItemHoveredEnter();
    void onItemHoveredLeave();
    VOlFontPreviewWidget *createPreviewCard(VOlfGalleryModelItem *row);
    static void postPreviewEvent(const QObject *source, const VOlfGalleryModelItem *row, EventFields fields,
                                 const QString &eventName);
    void onItemShowTooltip(const QString &text, VLitePopupWidget::PopupDir direction,
                           const QRect &globalRect);
    void onItemHideTooltip();

    QPointer<VOlFontPreviewWidget> m_previewCard;
    QPointer<VOlfToolTip> m_toolTip;
    QPointer<VOlfGalleryModelItem> m_toolTipRow;
};
