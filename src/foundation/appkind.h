#pragma once

class IVDocument;
class QObject;

// Which application of the suite the add-on runs in.
bool isWriterApp();
bool isPresentationApp();
bool isSpreadsheetApp();
bool isPdfApp();
bool isNotPdfApp();

// The number by which the font server knows this application.
int appTypeCode();

// The kind of a document; all are false for null.
bool isWriterDocument(IVDocument *document);
bool isPresentationDocument(IVDocument *document);
bool isSpreadsheetDocument(IVDocument *document);
bool isPdfDocument(IVDocument *document);

// A writer document that the host has taken in hand: it is shown inside another, which answers for its fonts.
bool isWriterDocumentReady(IVDocument *document);

// The kind of the main window that the object lies in.
bool isPresentationMainWindow(const QObject *object);
bool isPdfMainWindow(const QObject *object);
