#pragma once

class IVDocument;

// Prepares a document for an export of page images, and puts it back afterwards.
class VOlFPreviewExportHandle
{
public:
    virtual ~VOlFPreviewExportHandle() = default;

    // False calls the export off; onEndExport() is then not called.
    virtual bool onBeginExport(IVDocument *document) = 0;
    virtual bool onEndExport(IVDocument *document) = 0;
};
