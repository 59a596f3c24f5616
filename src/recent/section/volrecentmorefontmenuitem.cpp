#include "recent/section/volrecentmorefontmenuitem.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "gallery/section/volfont.h"

#include <QPainter>

namespace {

constexpr int kArrowSize = 16;
constexpr int kEndMargin = 8;

} // namespace

VOlRecentMoreFontMenuItem::VOlRecentMoreFontMenuItem(const QString &text, VGalleryAbstractModel *model,
                                                     VOlFont *section)
    : VxGalleryModelFontItem(text, model)
    , m_section(section)
{
    setIcon(QIcon(":/icons/16x16/RecentFont_MoreArrow.svg"));
    setVisible(false);
}

void VOlRecentMoreFontMenuItem::click()
{
    if (m_section)
        m_section->hoverItem(this);
}

void VOlRecentMoreFontMenuItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    if (isHovered())
        painter->fillRect(rect, commonPaletteColor("status-02"));

    const Qt::LayoutDirection direction = painter->layoutDirection();
    QRect rest = vuiopt::calcSubRect(rect, {rect.width(), scaled(kArrowSize)});
    vuiopt::cutRectRight(rest, scaled(kEndMargin), direction);
    paintTrailingArrow(painter, icon(), vuiopt::cutRectRight(rest, scaled(kArrowSize), direction));
    vuiopt::cutRectLeft(rest, getDrawTextOffset(), direction);
    VDrawHelper::drawColorText(painter, text(), commonPaletteColor("text-03"), rest,
                               Qt::AlignVCenter | Qt::TextDontClip);
}
