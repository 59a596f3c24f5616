#include "menulist/kit/rows/fontnamepainting.h"

#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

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

void gatherShownNames(const VGalleryView *view, const QRect &exposed, VOlfSubsetFontDrawer *drawer)
{
    const VGalleryAbstractModel *model = view->model();
    if (!drawer || !model || exposed.isEmpty())
        return;
    // The first row that reaches into the rectangle; rows may have gaps between them.
    const int x = view->width() / 2;
    int first = -1;
    for (int y = exposed.top(); y <= exposed.bottom() && first < 0; ++y)
        first = view->indexAt({x, y});
    if (first < 0)
        return;

    const VOlfSubsetFontDrawer::Gathering gathering(drawer);
    QPixmap scratch(1, 1);
    QPainter painter(&scratch);
    const QRect inList = exposed.translated(0, view->viewPort());
    for (int index = first; index < model->count(); ++index) {
        const QRect geometry = view->itemGemetry(index);
        if (geometry.isEmpty())
            continue;
        if (geometry.top() > inList.bottom())
            break;
        auto *row = qobject_cast<VOlfGalleryModelItem *>(model->element(index));
        if (row && row->isInstalled() && geometry.intersects(inList)) {
            painter.save();
            row->drawItem(&painter, geometry, VGalleryViewType::Default);
            painter.restore();
        }
    }
}
