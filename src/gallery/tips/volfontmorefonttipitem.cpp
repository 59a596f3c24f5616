#include "gallery/tips/volfontmorefonttipitem.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QApplication>
#include <QPainter>

VOlFontMoreFontTipItem::VOlFontMoreFontTipItem(const QString &text, VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setIcon(QIcon(":/icons/16x16/more_font_item_right_arrow.svg"));
    setText(text);
}

void VOlFontMoreFontTipItem::click()
{
    emit clicked();
    VOlFontController *controller = VOlFontController::instance();
    if (controller && controller->hasNewRecommendFonts())
        controller->saveFontsMd5();
}

void VOlFontMoreFontTipItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    painter->save();
    drawBackGround(painter, rect);

    QFont font = QApplication::font();
    font.setPixelSize(scaled(12));
    font.setUnderline(isHovered());
    painter->setFont(font);

    const Qt::LayoutDirection direction = painter->layoutDirection();
    QRect rest = rect;
    vuiopt::cutRectLeft(rest, scaled(8), direction);
    VDrawHelpFunc::drawColorText(painter, text(),
                                 commonPaletteColor(isHovered() ? "theme-orb-02" : "theme-orb-01"), rest);
    vuiopt::cutRectLeft(rest, QFontMetrics(font).horizontalAdvance(text()), direction);
    paintTrailingArrow(painter, icon(), vuiopt::cutRectLeft(rest, scaled(16), direction));
    painter->restore();
}
