/*
 * Paints a font row and works out where its buttons and marks go. drawItem() lays the row out from
 * the trailing end inward: background, then install state, buttons or badge, and last the name in
 * the room that is left. The functions that return an icon's place depend only on the row's state
 * and the area given, and an empty rectangle means that there is no such icon now. Leading and
 * trailing follow the layout direction, so nothing here may assume that trailing means right.
 */
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/fontnamepainting.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

// Lengths are in design pixels and pass through scaled() where they are used. Helpers that take a
// side, radius or pixel size scale it themselves, while cutTrailing() expects a width already
// scaled; scaling twice would show only on a scaled display.
constexpr int kTrailingMargin = 6;
constexpr int kButtonSize = 20;
constexpr int kButtonGap = 4;
constexpr int kIconSize = 16;
constexpr int kCornerRadius = 4;
constexpr int kNameGap = 8;
constexpr int kNamePixelSize = 14;
constexpr int kFailedPixelSize = 12;
constexpr int kFailedGap = 2;
constexpr int kTagPixelSize = 10;
constexpr int kTagPadding = 8;
constexpr int kTagHeight = 16;
constexpr int kTagRadius = 3;
constexpr int kLoadingFrames = 8;
constexpr qreal kCheckedAlpha = 0.1;
constexpr qreal kHoveredAlpha = 0.06;

// Shrinks the caller's rectangle and returns the strip cut off, so calls in a row place things one
// after another from the trailing end.
QRect cutTrailing(QRect &rect, int width)
{
    return vuiopt::cutRectRight(rect, width, VRTLHelper::layoutDirection());
}

QRect centredSquare(const QRect &rect, int side)
{
    return vuiopt::calcSubRect(rect, {scaled(side), scaled(side)});
}

// Takes the area by value, so the caller's area stays whole.
QRect trailingButton(QRect area)
{
    return centredSquare(cutTrailing(area, scaled(kButtonSize)), kButtonSize);
}

QFont fontOfSize(int pixelSize)
{
    QFont font;
    font.setPixelSize(scaled(pixelSize));
    return font;
}

void fillRounded(QPainter *painter, const QRect &rect, int radius, const QColor &color)
{
    // Saving and restoring keeps antialiasing from spreading to what the row draws next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(VDrawHelper::getBoundPath(rect, scaled(radius)), color);
    painter->restore();
}

void drawIconIn(QPainter *painter, const QRect &rect, const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    icon.paint(painter, centredSquare(rect, kIconSize), Qt::AlignCenter, mode);
}

void drawButtonBackground(QPainter *painter, const QRect &rect)
{
    // Reads the mouse button at the time of painting, so the look changes only with a repaint; the
    // view's mousePressEvent() notifies the hovered row after a press.
    const bool pressed = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    fillRounded(painter, rect, kCornerRadius,
                themePaletteColor(pressed ? "vd-color-state-pressed" : "vd-color-state-hover"));
}

QIcon loadingFrame(int percent)
{
    // Frames run from 1 to 8. 0 percent rounds to 0 and is raised to 1, 30 gives 2.4 and so frame
    // 2, 50 gives 4, and anything above 100 stays at 8.
    const int frame = qBound(1, qRound(percent * kLoadingFrames / 100.0), kLoadingFrames);
    return svgIcon(QStringLiteral("volfgallerymodelitem_state_loading%1").arg(frame), kIconSize);
}

} // namespace

QRect VOlfGalleryModelItem::contentRect(const QRect &rect) const
{
    QRect content = rect;
    vuiopt::cutRectLeft(content, scaled(m_indent), VRTLHelper::layoutDirection());
    cutTrailing(content, scaled(kTrailingMargin));
    return content;
}

QRect VOlfGalleryModelItem::trailingArea(const QRect &rect) const
{
    return contentRect(rect);
}

QRect VOlfGalleryModelItem::downloadIconRect(const QRect &area) const
{
    // A failed font keeps the place, where the same button then serves as the retry.
    return m_installState == NotInstalled || m_installState == Failed ? trailingButton(area) : QRect();
}

QRect VOlfGalleryModelItem::pinIconRect(const QRect &area) const
{
    if (m_installState == Downloading || m_installState == JustInstalled || !hasPinButton())
        return {};
    // The pin sits inward of the download button if there is one, else at the very end. At scale 1
    // the download button takes 20 pixels and the gap 4, so the pin covers the 25th to the 44th
    // pixel from the end. The button's width is scaled already; only the gap still needs it.
    QRect rest = area;
    if (const QRect download = downloadIconRect(area); !download.isEmpty())
        cutTrailing(rest, download.width() + scaled(kButtonGap));
    return trailingButton(rest);
}

QRect VOlfGalleryModelItem::stateIconRect(const QRect &area) const
{
    QRect rest = area;
    return cutTrailing(rest, scaled(kButtonSize));
}

void VOlfGalleryModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    drawRowBackground(painter, rect);
    QRect area = trailingArea(rect);
    // State, buttons and badge all start from the same end, so they must never appear together.
    // While downloading or just installed, both button places are empty and the badge is withheld;
    // the failed mark shows only without hover, when no button is drawn, and the badge is withheld
    // then too. A new state or mark has to keep to this.
    QRect taken = drawInstallState(painter, area);
    taken |= isHovered() ? drawPinButton(painter, area) | drawDownloadButton(painter, area)
                         : drawBadge(painter, area);
    // The union spans from the outermost to the innermost thing drawn, gaps included: two buttons
    // at scale 1 take 44 pixels, so the name loses 52. With nothing drawn the width is 0 and the
    // name still gives up the gap of 8.
    cutTrailing(area, taken.width() + scaled(kNameGap));
    drawName(painter, area);
}

void VOlfGalleryModelItem::drawRowBackground(QPainter *painter, const QRect &rect) const
{
    if (!isChecked() && !isHovered())
        return;
    // Checked wins over hovered when a row is both. The alpha set below replaces the one that the
    // theme colour brings.
    QColor color = themePaletteColor(isChecked() ? "vd-color-state-pressed-public" : "vd-color-state-hover");
    color.setAlphaF(isChecked() ? kCheckedAlpha : kHoveredAlpha);
    fillRounded(painter, rect, kCornerRadius, color);
}

FontNameDrawInfo VOlfGalleryModelItem::plainNameLook()
{
    return {{}, themePaletteColor("vd-color-text-primary"), rowSize().height(), scaled(kNamePixelSize)};
}

QList<FontNamePiece> VOlfGalleryModelItem::namePieces(const QString &name, int matchStart, int matchLength)
{
    const QColor plain = plainNameLook().color;
    if (matchStart < 0 || matchLength <= 0)
        return {{name, plain}};
    // A match always gives three pieces, of which the outer ones may be empty: "Arial Black"
    // matched at 6 for 5 characters gives "Arial ", "Black" and "".
    return {{name.left(matchStart), plain},
            {name.mid(matchStart, matchLength), themePaletteColor("vd-color-text-public")},
            {name.mid(matchStart + matchLength), plain}};
}

void VOlfGalleryModelItem::drawName(QPainter *painter, const QRect &rect) const
{
    const bool matched = m_matchStart >= 0 && m_matchLength > 0;
    // The match's offsets count within the name as it was when matched. setFont() may have changed
    // the font's name since, and the offsets would then colour the wrong characters.
    const QList<FontNamePiece> pieces =
        namePieces(matched ? m_matchedName : m_font.name, m_matchStart, m_matchLength);
    // A list's rows share the drawer that their model found; a row outside such a list looks it up.
    const auto *rows = qobject_cast<const VOlfGalleryModel *>(model());
    VOlfSubsetFontDrawer *drawer = rows ? rows->nameDrawer() : VOlfSubsetFontDrawer::instance();
    paintFontName(painter, drawer, rect, m_font, pieces, kNamePixelSize, VRTLHelper::layoutDirection());
}

QRect VOlfGalleryModelItem::drawBadge(QPainter *painter, const QRect &area) const
{
    const bool idle = m_installState == NotInstalled || m_installState == Installed;
    if (!idle || m_typeIcon != FreeTagTypeIcon || !(m_font.type & PlumeFont::Free))
        return {};
    const QString text = tr("Free");
    // The font is set before measuring, as fontMetrics() speaks of the painter's current font. The
    // padding of 8 is the total, 4 on each side of the centred text.
    painter->setFont(fontOfSize(kTagPixelSize));
    const int width = painter->fontMetrics().horizontalAdvance(text) + scaled(kTagPadding);
    QRect rest = area;
    const QRect tag = vuiopt::calcSubRect(cutTrailing(rest, width), {width, scaled(kTagHeight)});
    fillRounded(painter, tag, kTagRadius, themePaletteColor("vd-color-state-hover"));
    VDrawHelpFunc::drawColorText(painter, text, themePaletteColor("vd-color-text-secondary"), tag,
                                 Qt::AlignCenter);
    return tag;
}

QRect VOlfGalleryModelItem::drawPinButton(QPainter *painter, const QRect &area) const
{
    const QRect button = pinIconRect(area);
    if (button.isEmpty())
        return {};
    // A refused pin button is greyed and gets no hover background, but it still takes its room, so
    // the name keeps its width.
    const bool refused = isPinRefused();
    if (m_hoveredSubIcon == SubIcon::Pin && !refused)
        drawButtonBackground(painter, button);
    drawIconIn(painter, button, tintedHostIcon(m_pinState == Pinned ? "align_top_canel_vd" : "align_top_vd"),
               refused ? QIcon::Disabled : QIcon::Normal);
    return button;
}

QRect VOlfGalleryModelItem::drawDownloadButton(QPainter *painter, const QRect &area) const
{
    const QRect button = downloadIconRect(area);
    if (button.isEmpty())
        return {};
    if (m_hoveredSubIcon == SubIcon::Download)
        drawButtonBackground(painter, button);
    drawIconIn(painter, button,
               tintedHostIcon(m_installState == Failed ? "refresh_vd" : "transmit_download_vd"));
    return button;
}

QRect VOlfGalleryModelItem::drawInstallState(QPainter *painter, const QRect &area) const
{
    // Under the mouse, the retry button stands in for the failed mark.
    if (m_installState == Failed && !isHovered())
        return drawFailedMark(painter, area);
    if (m_installState != Downloading && m_installState != JustInstalled)
        return {};
    const QRect place = stateIconRect(area);
    drawIconIn(painter, place, isDownloading() ? loadingFrame(m_progress) : tintedHostIcon("successful_vd"));
    return place;
}

QRect VOlfGalleryModelItem::drawFailedMark(QPainter *painter, const QRect &area) const
{
    const QString text = tr("Failed");
    painter->setFont(fontOfSize(kFailedPixelSize));
    QRect rest = area;
    // Placed from the end inward: the text, a gap of 2, then a strip of 20 with the icon centred
    // in it. A text 34 pixels wide thus takes 56 at scale 1. The strips keep the area's full
    // height, which lets text and icon centre on the same line.
    const QRect textRect = cutTrailing(rest, painter->fontMetrics().horizontalAdvance(text));
    cutTrailing(rest, scaled(kFailedGap));
    const QRect iconRect = cutTrailing(rest, scaled(kButtonSize));
    drawIconIn(painter, iconRect, svgIcon("volfgallerymodelitem_state_failed", kIconSize));
    VDrawHelpFunc::drawColorText(painter, text, themePaletteColor("vd-color-text-error"), textRect,
                                 int(VRTLHelper::toVisualAlignment(Qt::AlignLeft | Qt::AlignVCenter)));
    return textRect | iconRect;
}
