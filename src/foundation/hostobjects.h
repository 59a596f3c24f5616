#pragma once

#include <QString>

class IVApplication;
class IVDocument;
class IVView;
class QObject;
class QWidget;
class VCommand;
class VMainWindow;
class VxMainWindow;

// Ways to the host's windows, commands and documents. Each asks the host anew, takes no reference, and
// answers null, zero or an empty text when a step of the way is missing. GUI thread only.

VxMainWindow *currentMainWindow();
VxMainWindow *relatedMainWindow(const QObject *object);
VxMainWindow *mainWindowOfDocument(IVDocument *document);

// A command of the current main window, or of a given one.
VCommand *findCommand(const QString &id);
VCommand *findMainWindowCommand(VMainWindow *mainWindow, const QString &id);

// The core application behind the object's main window; the process's when the object has no main window.
IVApplication *applicationOfWidget(const QObject *object);

IVView *currentView();
IVView *currentMainWindowView();

IVDocument *currentDocument();
// The document shown in the main window that the object belongs to, and that document's key.
IVDocument *activeDocumentOf(const QObject *object);
quint64 activeDocumentKey(const QObject *object);

// The number that stands for a document while it is open; 0 for none.
inline quint64 documentKey(const IVDocument *document)
{
    return reinterpret_cast<quintptr>(document);
}

// The document that the host's signals name by this text. It may be gone: compare it, or ask isDocumentOpen.
inline IVDocument *documentOfSignalId(const QString &id)
{
    return reinterpret_cast<IVDocument *>(quintptr(id.toULongLong()));
}

// The number that stands for an object in properties, messages and calls by name.
inline qint64 addressOf(const void *object)
{
    return reinterpret_cast<qintptr>(object);
}

QString documentNameText(IVDocument *document);
// The text by which web pages name a document.
QString documentIdString(IVDocument *document);
// Safe to ask of a document that may have been closed and destroyed.
bool isDocumentOpen(IVDocument *document);

// The id of the ribbon tab shown in the object's main window, or else in the current one.
QString currentRibbonTabName(const QObject *object);

bool isResourceShopAvailable();

// Whether the presentation application shows a slide show in the widget's main window.
bool isSlideShowPlaying(const QWidget *widget);
