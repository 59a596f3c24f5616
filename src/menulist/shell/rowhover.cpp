/*
 * Answers the hover and tooltip signals of menu list rows with a preview card and a text bubble.
 * Rows are connected through the two wire methods, and the slots then learn which row is meant
 * from the signal's sender. Entering a row records its font on the list's handle and replaces the
 * card, unless the card already shows that font; leaving clears the font and starts the card's
 * timer. The card's own signals lead back to the row for a download, and to the usage events.
 */
#include "menulist/shell/rowhover.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/applytarget.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "gallery/previewcard/previewcache.h"
#include "gallery/previewcard/volfontpreviewwidget.h"
#include "menulist/kit/tooltips/vmouseforpopupoutwidgethook.h"
#include "menulist/kit/tooltips/volftooltip.h"
#include "menulist/shell/fontinstallers.h"
#include "menulist/shell/fontsets/volfmenulistfontssetpanel.h"
#include "menulist/shell/popup/volfmenulistbasepanel.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "search/results/volfcompleter.h"

#include <QCursor>

using Row = VOlfGalleryModelItem;

namespace {

constexpr QSize kCardSize(370, 274);
constexpr QSize kCardPictureSize(354, 220);
constexpr qreal kCardGap = 10;
constexpr int kToolTipOffset = 8;
// The card carries its font's id under this name, by which showHoverPreview tells whether a card
// already shows the font.
constexpr char kCardFontIdProperty[] = "FontID";

// Halves are rounded up, so that a tip points at the true middle of an even-sized row.
QPoint middleOf(const QPoint &from, const QPoint &to)
{
    // A row 24 high that starts at y 10 ends at y 33; the middle, 21.5, becomes 22.
    return ((QPointF(from) + QPointF(to)) / 2.0).toPoint();
}

VPlumePreviewData cardRecord()
{
    VPlumePreviewData data;
    data.onlyWhenHostVisible = true;
    data.pictureIdAlwaysVisible = true;
    data.placement = PlacedBySubclass;
    data.cardSize = VORBStyle::dpiScaledSize(kCardSize);
    data.pictureSize = VORBStyle::dpiScaledSize(kCardPictureSize);
    return data;
}

// The font and the target are taken as the download starts, because both may be different when it
// ends.
void downloadFromCard(Row *row)
{
    const QString target = applyTargetOf(row);
    row->installWithCallback(VContextBinder(row, [row, target, font = *row->fontData()](bool installed) {
        VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row);
        if (!installed || !handle)
            return;
        // The list may have given the row another font meanwhile.
        const PlumeFont shown = *row->fontData();
        // The slots of sigApply read the font from the row, so the row carries the downloaded font
        // while the signal runs and gets back what it showed at the end.
        row->setFont(font);
        // If the target has changed during the download, the font stays installed but is not
        // applied; the success tip comes in either case.
        if (applyTargetOf(row) == target)
            emit row->sigApply();
        handle->showDownloadSuccessTip(font);
        row->setFont(shown);
    }));
}

} // namespace

RowHover::~RowHover()
{
    // The bubble is made without a parent, so nothing else would delete it. The pointer is null if
    // it has gone already.
    delete m_toolTip;
}

void RowHover::wireHover(Row *row)
{
    connect(row, &Row::sigContentHoveredEnter, this, &RowHover::onItemHoveredEnter);
    connect(row, &Row::sigContentHoveredLeave, this, &RowHover::onItemHoveredLeave);
}

void RowHover::wireToolTip(Row *row)
{
    connect(row, &Row::sigShowTooltip, this, &RowHover::onItemShowTooltip);
    connect(row, &Row::sigHideTooltip, this, &RowHover::onItemHideTooltip);
}

// Gives a row only inside a slot that a row's signal has called; in a plain call sender() is null,
// and so is the result.
Row *RowHover::senderRow() const
{
    return qobject_cast<Row *>(sender());
}

void RowHover::onItemHoveredEnter()
{
    Row *row = senderRow();
    if (VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row)) {
        handle->setHoveredFont(*row->fontData());
        showHoverPreview(row);
    }
}

void RowHover::onItemHoveredLeave()
{
    VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(senderRow());
    if (!handle)
        return;
    // The card is left to its timer and stays in m_previewCard, so that coming back to the same
    // row while it is visible keeps it.
    handle->setHoveredFont({});
    if (m_previewCard)
        m_previewCard->startDelayTimer();
}

void RowHover::showHoverPreview(Row *row)
{
    // A font without a preview address returns before the old card is touched, so that card still
    // goes by its own timer.
    if (!row || row->fontData()->urlPreview.isEmpty())
        return;
    const PlumeFont font = *row->fontData();
    if (m_previewCard && m_previewCard->isVisible()
        && m_previewCard->property(kCardFontIdProperty) == font.id)
        return;
    // The pointer is cleared at once while the deletion waits for the event loop, so a return
    // below leaves no card recorded.
    if (VOlFontPreviewWidget *previous = std::exchange(m_previewCard, nullptr))
        previous->deleteLater();
    // The mouse may have moved on by now. The old card goes all the same, but no new one is made
    // for a row that the cursor is not over.
    if (!row->globalRect().contains(QCursor::pos()))
        return;

    m_previewCard = createPreviewCard(row);
    m_previewCard->setProperty(kCardFontIdProperty, font.id);
    m_previewCard->showPreview(hostFontData(font, {}), font.urlPreview,
                               hoverPreviewCachePath("font", font.id, font.urlPreview));
}

VOlFontPreviewWidget *RowHover::createPreviewCard(Row *row)
{
    // A row in the font box's completion list takes that popup as host; another row takes its
    // nearest widget.
    QWidget *completerPopup = nearestAncestor<VOlfCompleterListView>(row);
    QWidget *host = completerPopup ? completerPopup : nearestAncestor<QWidget>(row);
    auto *card = new VOlFontPreviewWidget(host, cardRecord());
    VMouseForPopupOutWidgetHook::install(card);

    const bool inBasePanel = nearestAncestor<VOlfMenuListBasePanel>(row);
    // In both panels the card is anchored to the host with a scaled gap of 10; only the base panel
    // also asks for the left side first.
    if (inBasePanel || nearestAncestor<VOlfMenuListFontsSetPanel>(row)) {
        card->setProperty("UseHostAsAnchor", true);
        card->setProperty("PosXOffset", VLiteStyle::dpiScaled(kCardGap));
    }
    card->setProperty("ShowOnLeftFirst", inBasePanel);
    card->setHostWidget(host, BesideHost);
    card->setMenuListHover(true);
    if (completerPopup) {
        // The font box keeps the keyboard.
        card->setFocusPolicy(Qt::NoFocus);
        card->setAttribute(Qt::WA_ShowWithoutActivating);
    }

    // The row is the context of both connections, so they end with it and the captured pointer is
    // not used after its deletion.
    connect(card, &VOlFontPreviewWidget::sigDownloadFont, row, [row] { downloadFromCard(row); });
    connect(card, &VOlFontPreviewWidget::sigV2ShowPreview, row,
            [row](const EventFields &fields, const QString &eventName) {
                postPreviewEvent(VOlfMenuListController::instance(), row, fields, eventName);
            });
    return card;
}

void RowHover::postPreviewEvent(const QObject *source, const Row *row, EventFields fields,
                                const QString &eventName)
{
    const VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row);
    if (!handle)
        return;
    // A click is reported as 47090 on "btn", a displayed picture as 47087 on "pic", and any other
    // name as 47089 on "btn". Only the first goes through reportFontClick.
    const bool click = eventName == "plume_font_click";
    const bool picture = eventName == "plume_font_page_display";
    const PlumeFont *font = row->fontData();
    fields.insert({{"event_id", click     ? "47090"
                                : picture ? "47087"
                                          : "47089"},
                   {"element_name", picture ? "pic" : "btn"},
                   {"page_name", handle->pageName()},
                   {"module_name", "preview"},
                   {"rid", font->rid},
                   {"policy", font->policy},
                   {"resource_key", font->resourceKey},
                   {"resource_type", "fonts"},
                   {"belong_list", VOlfMenuListHandle::belongListName(row)}});
    (click ? reportFontClick : reportFontDisplay)(fields, source);
}

void RowHover::onItemShowTooltip(const QString &text, VLitePopupWidget::PopupDir direction,
                                 const QRect &globalRect)
{
    Row *row = senderRow();
    // A repeated request for the same row and text keeps the bubble that is up.
    if (!row || (m_toolTip && m_toolTipRow == row && m_toolTip->text() == text))
        return;
    onItemHideTooltip();
    // Set after the call above, which clears it.
    m_toolTipRow = row;
    const bool below = direction == VLitePopupWidget::PopupBelow;
    // Only the sides below and left are served. For another side, or a row without a gallery view,
    // the earlier bubble is gone and none replaces it.
    if (!row->galleryView() || !(below || direction == VLitePopupWidget::PopupLeft))
        return;

    // The host mirrors the side in a right-to-left layout, but this tip is to stay on the left.
    const bool mirrored = VRTLHelper::isRightToLeft();
    const int offset = scaled(kToolTipOffset);
    m_toolTip = new VOlfToolTip;
    m_toolTip->setPopupDirection(!below && mirrored ? VLitePopupWidget::PopupRight : direction);
    // Below the row the shift runs along x and changes sign with the layout: -8 scaled from left
    // to right, 8 from right to left. Beside the row it is 8 downwards.
    m_toolTip->setAnchorOffset(below ? QPoint(mirrored ? offset : -offset, 0) : QPoint(0, offset));
    // Whichever side the host shows the bubble on, it points at the edge that the row asked for.
    const QPoint anchor = below ? middleOf(globalRect.bottomRight(), globalRect.bottomLeft())
                                : middleOf(globalRect.topLeft(), globalRect.bottomLeft());
    m_toolTip->showText(text, row->galleryView(), anchor);
}

// Also called before each new bubble, so it must do without one being there.
void RowHover::onItemHideTooltip()
{
    if (VOlfToolTip *toolTip = std::exchange(m_toolTip, nullptr))
        toolTip->deleteLater();
    m_toolTipRow.clear();
}
