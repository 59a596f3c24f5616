#pragma once

#include <QList>
#include <QString>

class IVDocument;
class VMainWindow;
class VxMainWindow;

// What the classes of the shell share among themselves.
namespace shell {

// In the order of their creation.
const QList<VMainWindow *> &mainWindows();
// The window that was active last; null without any.
VxMainWindow *currentWindow();

// The text by which the application's signals name a document.
QString documentId(const IVDocument *document);

// Delivers a notice (a nuoNotify::Kind) to the document's sinks and to all filters.
void sendCoreNotify(int kind, IVDocument *document);

} // namespace shell
