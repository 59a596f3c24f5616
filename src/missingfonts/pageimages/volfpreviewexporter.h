#pragma once

#include "missingfonts/pageimages/volfpreviewexporthandle.h"

#include <QImage>
#include <QList>

#include <memory>

// Renders chosen pages or slides of a document into images, between the two calls of its hook.
class VOlFPreviewExporter
{
public:
    explicit VOlFPreviewExporter(std::unique_ptr<VOlFPreviewExportHandle> hook = nullptr);

    // Appends an image for each number (from 1) that names a page and could be rendered. A width below 1
    // gives the pages their logical size. True when the pages could be measured, even if no image came out.
    bool exportPagesPreviewList(IVDocument *document, const QList<int> &numbers, int width,
                                QList<QImage> &images);

private:
    std::unique_ptr<VOlFPreviewExportHandle> m_hook;
};
