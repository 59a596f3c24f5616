#pragma once

#include <QStringList>

class IVDocument;

// What the missing-fonts page does to a document. Each acts only on an open writer document in the writer,
// or an open presentation in the presentation application.

bool replaceDocumentFontWithNotify(const QString &oldName, const QString &newName, IVDocument *document);
// Makes the document draw these freshly installed fonts in place of their substitutes.
void refreshDocumentFontView(IVDocument *document, const QStringList &fonts);
