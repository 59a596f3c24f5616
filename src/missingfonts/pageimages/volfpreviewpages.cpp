/*
 * Measures and renders the pages of writer documents and the slides of presentations. Sizes in
 * points become twips, then pixels by the screen's logical dpi. Before rendering, the zoomed size
 * is held against the largest side allowed, so an oversized page is refused early. Writer pages
 * are painted onto a canvas made here, while a slide renders itself into the image.
 */
#include "missingfonts/pageimages/volfpreviewpages.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/nuo/pagepainting.h"
#include "foundation/host/vrt/perfproxy.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/log.h"

#include <QGuiApplication>
#include <QtMath>

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;

// Each axis uses its own dpi, since the two may differ. At 96 dpi, 1440 twips make 96 pixels.
QSizeF twipsToPixels(const QSizeF &twips)
{
    return {vrt::logicalDpiX() * twips.width() / kTwipsPerInch,
            vrt::logicalDpiY() * twips.height() / kTwipsPerInch};
}

bool isTooLarge(const QSizeF &pixels)
{
    return qMax(pixels.width(), pixels.height()) > VOlFPreviewPages::kLargestSide;
}

void preparePainter(vpt::PainterExt *painter, float zoom)
{
    // The factor is 0.05, the length of one twip in points; the zoom is scaled on top of it.
    painter->setupPageCoordinate(vpt::PainterExt::Point, 1 / kTwipsPerPoint, false);
    painter->scale(zoom, zoom);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(vpt::PainterExt::kExactGlyphPositions);
    painter->fill(Qt::white);
}

} // namespace

QSizeF VOlFPreviewPages::logicalSize(const QSizeF &points)
{
    return twipsToPixels(points * kTwipsPerPoint);
}

int VOlFPreviewOrbPages::pageCount(IVDocument *document)
{
    return document->writer() ? document->writer()->pageCount() : 0;
}

QSize VOlFPreviewOrbPages::pageSize(IVDocument *document)
{
    // A positive count also proves that writer() is not null, so it can be used here without a
    // test of its own.
    return pageCount(document) > 0 ? document->writer()->pageSizeInPoints(0) : QSize();
}

bool VOlFPreviewOrbPages::exportToPng(IVDocument *document, int number, float zoom, QImage &image)
{
    const PerfProxy trace("VOlFPreviewOrbPages::exportToPng");
    logInfo(QString("VOlFPreviewOrbPages:exportToPng, idx:%1, zoom:%2").arg(number).arg(zoom));
    IVWriterDocument *writer = document->writer();
    QRect page;
    // Callers count pages from 1 and the writer from 0, so page 1 is asked for as 0, here and in
    // renderPage().
    if (!writer || FAILED(writer->pageRectInTwips(number - 1, &page)))
        return false;

    const QSizeF twips(page.width() * zoom, page.height() * zoom);
    const QSizeF pixels = twipsToPixels(twips);
    // Cut to a whole number of at least 1, so a ratio of 1.5 counts as 1. The limit applies to
    // device pixels: 11906 by 16838 twips at zoom 1 and 96 dpi is about 794 by 1123 pixels, and at
    // ratio 2 the longer side counts as about 2245.
    const int ratio = qMax(1, int(qGuiApp->devicePixelRatio()));
    if (isTooLarge(pixels * ratio))
        return false;

    vpt::ImagePainter canvas(int(pixels.width()), int(pixels.height()), ratio,
                             QImage::Format_ARGB32_Premultiplied);
    vpt::PainterExt *painter = canvas.painter();
    if (!painter->isActive() || !painter->paintEngine())
        return false;
    preparePainter(painter, zoom);
    // Covers the same zoomed area as the canvas, but in twips.
    const PageRenderRequest request{QRect(0, 0, int(twips.width()), int(twips.height()))};
    if (FAILED(writer->renderPage(number - 1, painter, request, zoom)))
        return false;
    // Assigned only after rendering has succeeded, so a failure leaves the caller's image as it
    // was.
    image = canvas.image();
    return true;
}

int VOlFPreviewSldSlides::pageCount(IVDocument *document)
{
    return document->presentation() ? document->presentation()->slideCount() : 0;
}

QSize VOlFPreviewSldSlides::pageSize(IVDocument *document)
{
    if (!document->presentation())
        return {};
    const QSizeF size = document->presentation()->slideSize();
    // Rounded up so that a fractional size is not understated: 540.2 becomes 541.
    return {qCeil(size.width()), qCeil(size.height())};
}

bool VOlFPreviewSldSlides::exportToPng(IVDocument *document, int number, float zoom, QImage &image)
{
    const PerfProxy trace("VOlFPreviewSldSlides::exportToPng");
    logInfo(QString("VOlFPreviewSldSlides:exportToPng, idx:%1, zoom:%2").arg(number).arg(zoom));
    // Slides are asked for by the caller's number as it is, without the writer's shift to 0.
    IVSlide *slide = document->presentation() ? document->presentation()->slide(number) : nullptr;
    if (!slide || isTooLarge(logicalSize(pageSize(document)) * zoom))
        return false;
    return SUCCEEDED(slide->render(&image, zoom));
}
