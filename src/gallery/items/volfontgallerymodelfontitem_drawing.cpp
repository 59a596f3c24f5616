#include "gallery/items/volfontgallerymodelfontitem.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfontsubsetfontdrawhelper.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kHighlightAlpha = 0.16;
constexpr int kNamePixelSize = 16;
constexpr int kGap = 4;
constexpr int kIconCellWidth = 16;
constexpr int kTypeIconCellWidth = 22;
constexpr int kArrowSize = 10;

void fillHighlight(QPainter *painter, const QRect &rect)
{
    QColor color = commonPaletteColor("theme-orb-01");
    color.setAlphaF(kHighlightAlpha);
    const int radius = QApplication::style()->styleHint(VORBStyle::SH_GalleryItemRadius);
    painter->fillPath(VDrawHelper::getBoundPath(rect.adjusted(1, 1, -1, -1), radius), color);
}

void paintIcon(QPainter *painter, const QIcon &icon, const QRect &cell)
{
    icon.paint(painter, cell, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

QColor galleryTextColor()
{
    return VDrawHelpFunc::getCommonTextColor(currentMainWindow());
}

// Defined beside the row, so that the renderer need not know the classic drop-down.
QPixmap VOlFontSubsetFontDrawHelper::galleryItemPixmap(int height, const VOlFontGalleryModelFontItem *item)
{
    if (!item)
        return {};
    FontNameDrawParams params;
    params.height = height;
    params.fontId = item->fontId();
    params.pixelSize = scaled(kNamePixelSize);
    params.isDownloaded = item->isDownloaded();
    params.usePreviewImage = true;
    params.fontName = item->text();
    params.text = item->displayName();
    params.color = galleryTextColor();
    return fontNamePixmap(params);
}

void VOlFontGalleryModelFontItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (isHighlightShown())
        fillHighlight(painter, rect);
    drawBackGround(painter, rect);

    QRect content = rect;
    vuiopt::cutRectRight(content, scaled(kGap), direction);
    QRect beforeIcon = content;
    const QRect iconCell = vuiopt::cutRectRight(beforeIcon, scaled(kIconCellWidth), direction)
                           - VORBStyle::dpiScaledMargins(0, 5, 0, 5);
    if (isNeedFontTypeIcon()) {
        const QRect typeCell = vuiopt::cutRectLeft(content, scaled(kTypeIconCellWidth), direction);
        paintIcon(painter, icon(), typeCell - VORBStyle::dpiScaledMargins(5, 5, 1, 1));
    }
    vuiopt::cutRectLeft(content, getDrawTextOffset(), direction);
    vuiopt::cutRectRight(content, 2 * scaled(kGap), direction);
    drawFontName(painter, content);

    if (isFamilyRow()) {
        paintTrailingArrow(painter, QIcon(iconPath("arrow_right", false, isDarkSkin())),
                           vuiopt::calcSubRect(iconCell, VORBStyle::dpiScaledSize(kArrowSize, kArrowSize)));
    } else if (isDownloading()) {
        paintIcon(painter, QIcon(QStringLiteral(":/icons/16x16/loading%1.svg").arg(m_loadingFrame)),
                  iconCell);
    }
    painter->restore();
}

// A long name is clipped, not squeezed.
void VOlFontGalleryModelFontItem::drawFontName(QPainter *painter, const QRect &rect) const
{
    VOlFontSubsetFontDrawHelper *helper = VOlFontSubsetFontDrawHelper::instance();
    if (!helper)
        return;
    const QPixmap name = helper->galleryItemPixmap(rect.height(), this);
    const QSize size(qMin(scaledPixmapRect(name).width(), rect.width()), scaledPixmapRect(name).height());
    const QRect target =
        QStyle::alignedRect(painter->layoutDirection(), Qt::AlignLeft | Qt::AlignTop, size, rect);
    painter->drawPixmap(target, name, QRect({}, size * name.devicePixelRatio()));
}
