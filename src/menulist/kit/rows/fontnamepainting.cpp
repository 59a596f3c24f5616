#include "menulist/kit/rows/fontnamepainting.h"

#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"

#include <QPainter>

void paintFontName(QPainter *painter, VOlfSubsetFontDrawer *drawer, const QRect &rect, const PlumeFont &font,
                   QList<FontNamePiece> pieces, int pixelSize, Qt::LayoutDirection direction)
{
    if (!drawer)
        return;
    const VOlfSubsetFontDrawer::OneName oneName(drawer);
    // The name itself still reads from left to right.
    if (direction == Qt::RightToLeft)
        std::reverse(pieces.begin(), pieces.end());

    painter->save();
    painter->setClipRect(rect);
    QRect rest = rect;
    for (const FontNamePiece &piece : qAsConst(pieces)) {
        if (piece.text.isEmpty() || rest.width() <= 0)
            continue;
        const FontNameDrawInfo info{piece.text, piece.color, rect.height(), scaled(pixelSize)};
        const QPixmap pixmap = drawer->fontNamePixmap(font, info);
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        const int left = direction == Qt::RightToLeft ? rest.right() + 1 - size.width() : rest.left();
        painter->drawPixmap(QRect({left, rest.top()}, size), pixmap);
        vuiopt::cutRectLeft(rest, size.width(), direction);
    }
    painter->restore();
}
