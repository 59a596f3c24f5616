/*
 * Draws the rows of a search result that hold no font: section titles, the dividing line and the
 * notice for an empty result. Sizes are given in design pixels and scaled as they are used. The
 * drawing functions are shared, and drawPicture() also shrinks the caller's rectangle, so that
 * what is drawn next lands below the picture. The expandable title depends on having been painted:
 * drawItem() stores where its link came out, hitTestSubIcon() tests against that, and click() acts
 * only while the hover flag is set.
 */
#include "search/results/searchrows.h"

#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "search/results/searchusage.h"

#include <QPainter>

using namespace searchrow;

namespace {

constexpr int kTitleHeight = 20;
constexpr int kTitleSpacing = 2;
constexpr int kNoResultHeight = 200;
constexpr int kSpliterHeight = 15;
constexpr int kPictureSize = 80;
constexpr int kPictureTop = 48;
constexpr int kIconFolderSize = 16;

} // namespace

void searchrow::drawCaption(QPainter *painter, const QRect &rect, const QString &text,
                            Qt::Alignment alignment)
{
    VDrawHelper::drawColorText(painter, text, themePaletteColor("vd-color-text-secondary"), rect,
                               int(VRTLHelper::toVisualAlignment(alignment)));
}

QRect searchrow::drawLink(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment,
                          bool underlined)
{
    const int flags = int(VRTLHelper::toVisualAlignment(alignment));
    // The underline goes into a copy of the font, set between save() and restore(), so it does not
    // carry over to later drawing.
    QFont font = painter->font();
    font.setUnderline(underlined);
    painter->save();
    painter->setFont(font);
    VDrawHelper::drawColorText(painter, text, themePaletteColor("vd-color-text-public"), rect, flags);
    // Measured while the link's font is still set, so that the rectangle fits the text as drawn.
    const QRect bounds = painter->boundingRect(rect, flags, text);
    painter->restore();
    return bounds;
}

void searchrow::drawPicture(QPainter *painter, QRect &area, QPixmap &picture, const QString &iconName)
{
    const QSize size(scaled(kPictureSize), scaled(kPictureSize));
    if (picture.isNull())
        picture = svgIcon(iconName, kIconFolderSize).pixmap(size);
    // At 100% scaling the band is 132 high; without its top 48 it leaves 84 for a picture of 80.
    // The caller's area then starts 132 lower.
    const QRect band =
        vuiopt::cutRectTop(area, scaled(kPictureBandHeight)).adjusted(0, scaled(kPictureTop), 0, 0);
    painter->drawPixmap(vuiopt::calcSubRect(band, size, Qt::AlignHCenter | Qt::AlignTop), picture);
}

QRect searchrow::indented(const QRect &rect)
{
    return rect.adjusted(scaled(kIndent), 0, -scaled(kIndent), 0);
}

VOlfSearchTitleModelItem::VOlfSearchTitleModelItem(const QString &title, VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setText(title);
    setVSpace(scaled(kTitleSpacing));
}

QSize VOlfSearchTitleModelItem::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(kWidth, kTitleHeight);
}

void VOlfSearchTitleModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    drawCaption(painter, indented(rect), text(), kLeading);
}

VOlfExpandableTitleModelItem::VOlfExpandableTitleModelItem(const QString &title, VGalleryAbstractModel *model)
    : VOlfSearchTitleModelItem(title, model)
{
    setProperty("qtspyItemFlag", "VOlfExpandableTitleModelItem");
}

void VOlfExpandableTitleModelItem::click()
{
    if (!m_hoveredOnSubIcon)
        return;
    // Flipped before the signal and the report, because reportLocalTitleClick() reads the new
    // state to tell which link was clicked.
    m_expanded = !m_expanded;
    emit sigStateChanged(m_expanded);
    notifyStatusChanged();
    reportLocalTitleClick(this);
}

bool VOlfExpandableTitleModelItem::hitTestSubIcon(const QPoint &topLeft, const QPoint &pos)
{
    // The stored rectangle is empty until the first paint, so no point hits the link before then.
    return m_subIconRect.translated(topLeft).contains(pos);
}

void VOlfExpandableTitleModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    VOlfSearchTitleModelItem::drawItem(painter, rect, type);
    const QRect link = drawLink(painter, indented(rect), m_expanded ? tr("Shrink") : tr("Expand"),
                                Qt::AlignRight | Qt::AlignVCenter, isHovered() && m_hoveredOnSubIcon);
    // Stored relative to the row so that it stays right when the list scrolls. A link at (190,
    // 302) in a row at (0, 300) is kept as (190, 2).
    m_subIconRect = link.translated(-rect.topLeft());
}

QSize VOlfNoSearchResultItem::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(kWidth, kNoResultHeight);
}

void VOlfNoSearchResultItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    QRect area = rect;
    drawPicture(painter, area, m_picture, "volfontnosearchresultwidget_content");
    drawCaption(painter, vuiopt::cutRectTop(area, scaled(kCaptionHeight)), tr("No search results"),
                Qt::AlignCenter);
}

QSize VOlfSearchSpliterModelItem::sizeHint() const
{
    return {VGalleryModelAbstractItem::sizeHint().width(), scaled(kSpliterHeight)};
}

void VOlfSearchSpliterModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    const QRect area = indented(rect);
    painter->fillRect(vuiopt::calcSubRect(area, {area.width(), scaled(1)}),
                      themePaletteColor("vd-color-line-light"));
}
