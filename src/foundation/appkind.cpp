#include "foundation/appkind.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vshell/vxmainwindow.h"

#include <QCoreApplication>

namespace {

enum AppTypeCode { WriterCode = 1, SpreadsheetCode = 2, PresentationCode = 3, PdfCode = 14 };

bool isApp(const char *name)
{
    return QCoreApplication::applicationName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool hasKind(const IVApplication *application, DocumentKind kind)
{
    return application && application->typeId() == kind;
}

bool documentHasKind(const IVDocument *document, DocumentKind kind)
{
    return document && hasKind(document->application(), kind);
}

bool mainWindowHasKind(const QObject *object, DocumentKind kind)
{
    const auto *window = qobject_cast<VxMainWindow *>(VMainWindow::getMainWindow(object));
    return window && hasKind(window->coreApplication(), kind);
}

} // namespace

bool isWriterApp()
{
    return isApp("orb");
}

bool isPresentationApp()
{
    return isApp("sld");
}

bool isSpreadsheetApp()
{
    return isApp("tbl");
}

bool isPdfApp()
{
    return isApp("pdf");
}

bool isNotPdfApp()
{
    return !isPdfApp();
}

int appTypeCode()
{
    if (isSpreadsheetApp())
        return SpreadsheetCode;
    if (isPresentationApp())
        return PresentationCode;
    return isPdfApp() ? PdfCode : WriterCode;
}

bool isWriterDocument(IVDocument *document)
{
    return documentHasKind(document, DocumentKind::Writer);
}

bool isPresentationDocument(IVDocument *document)
{
    return documentHasKind(document, DocumentKind::Presentation);
}

bool isSpreadsheetDocument(IVDocument *document)
{
    return documentHasKind(document, DocumentKind::Spreadsheet);
}

bool isPdfDocument(IVDocument *document)
{
    return documentHasKind(document, DocumentKind::Pdf);
}

bool isWriterDocumentReady(IVDocument *document)
{
    const IVWriterDocument *writer = isWriterDocument(document) ? document->writer() : nullptr;
    return writer && writer->isEmbedded();
}

bool isPresentationMainWindow(const QObject *object)
{
    return mainWindowHasKind(object, DocumentKind::Presentation);
}

bool isPdfMainWindow(const QObject *object)
{
    return mainWindowHasKind(object, DocumentKind::Pdf);
}
