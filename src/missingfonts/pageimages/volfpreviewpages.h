#pragma once

#include <QImage>

class IVDocument;

// The pages of one kind of document, as pictures. A page that would be too large to hold is not rendered.
class VOlFPreviewPages
{
public:
    // In pixels.
    static constexpr int kLargestSide = 8192;

    virtual ~VOlFPreviewPages() = default;

    // 0 on any failure.
    virtual int pageCount(IVDocument *document) = 0;
    // Numbers start at 1.
    virtual bool exportToPng(IVDocument *document, int number, float zoom, QImage &image) = 0;
    // Of the first page, in points; empty on any failure.
    virtual QSize pageSize(IVDocument *document) = 0;

    // A size in points, in logical pixels at zoom 1.
    static QSizeF logicalSize(const QSizeF &points);
};

// The pages of a writer document.
class VOlFPreviewOrbPages : public VOlFPreviewPages
{
public:
    int pageCount(IVDocument *document) override;
    bool exportToPng(IVDocument *document, int number, float zoom, QImage &image) override;
    QSize pageSize(IVDocument *document) override;
};

// The slides of a presentation.
class VOlFPreviewSldSlides : public VOlFPreviewPages
{
public:
    int pageCount(IVDocument *document) override;
    bool exportToPng(IVDocument *document, int number, float zoom, QImage &image) override;
    QSize pageSize(IVDocument *document) override;
};
