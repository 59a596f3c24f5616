/*
 * Turns page numbers into images, all at one zoom worked out from the page size. The hook may
 * change the document first, and once its opening call has succeeded it gets the closing call too,
 * even when no page source fits the document or measuring fails. In between, the document's kind
 * picks the page source, which counts, measures and renders.
 */
#include "missingfonts/pageimages/volfpreviewexporter.h"

#include "foundation/appkind.h"
#include "foundation/host/vrt/perfproxy.h"
#include "foundation/log.h"
#include "missingfonts/pageimages/volfpreviewpages.h"

namespace {

std::unique_ptr<VOlFPreviewPages> createPages(IVDocument *document)
{
    if (isWriterDocument(document)) {
        logInfo("VOlFPreviewPages:create VOlFPreviewOrbPages");
        return std::make_unique<VOlFPreviewOrbPages>();
    }
    if (isPresentationDocument(document)) {
        logInfo("VOlFPreviewPages:create VOlFPreviewSldSlides");
        return std::make_unique<VOlFPreviewSldSlides>();
    }
    return nullptr;
}

// Answers 0 for a size that could not be measured, which makes exportPages() give up. A page 720
// points wide is 960 logical pixels at 96 dpi, so a width of 480 gives 0.5.
float zoomFor(const QSize &points, int width)
{
    if (points.isEmpty())
        return 0;
    if (width < 1)
        return 1;
    const QSizeF pixels = VOlFPreviewPages::logicalSize(points);
    return pixels.isEmpty() ? 0 : float(width / pixels.width());
}

bool exportPages(VOlFPreviewPages &pages, IVDocument *document, const QList<int> &numbers, int width,
                 QList<QImage> &images)
{
    const int count = pages.pageCount(document);
    const QSize size = pages.pageSize(document);
    const float zoom = zoomFor(size, width);
    logInfo(QString("VOlFPreviewPages:export begin, docPageCnt: %1, exportCnt: %2, pageWidth: %3, "
                    "pageHeight: %4, zoom: %5")
                .arg(count)
                .arg(numbers.size())
                .arg(size.width())
                .arg(size.height())
                .arg(zoom));
    if (count < 1 || qFuzzyIsNull(zoom))
        return false;

    // A number that is out of range or fails to render leaves no gap: 1, 99, 2 on a three-page
    // document gives two images, the second showing page 2. Positions in the result therefore need
    // not match positions in the list.
    for (const int number : numbers) {
        QImage image;
        if (number >= 1 && number <= count && pages.exportToPng(document, number, zoom, image))
            images << image;
    }
    logInfo(QString("VOlFPreviewPages:export succeed, sucCnt: %1").arg(images.size()));
    return true;
}

} // namespace

VOlFPreviewExporter::VOlFPreviewExporter(std::unique_ptr<VOlFPreviewExportHandle> hook)
    : m_hook(std::move(hook))
{}

bool VOlFPreviewExporter::exportPagesPreviewList(IVDocument *document, const QList<int> &numbers, int width,
                                                 QList<QImage> &images)
{
    if (!document || numbers.isEmpty())
        return false;
    const PerfProxy trace("VOlFPreviewExporter::exportPagesPreviewList");
    logInfo("VOlFPreviewPages:onBeginExport start");
    if (m_hook && !m_hook->onBeginExport(document))
        return false;

    const std::unique_ptr<VOlFPreviewPages> pages = createPages(document);
    const bool measured = pages && exportPages(*pages, document, numbers, width, images);
    if (m_hook)
        m_hook->onEndExport(document);
    logInfo("VOlFPreviewPages:onEndExport end");
    return measured;
}
