#pragma once

#include <QVariantMap>

class Document;

// Applies a "font", "bullet", "wordart" or "textbox" to the selection, and records its description in the
// selected shape, as one undo step. Returns an IVPlumeResApply::Code. docs/fontservice.md has the file
// formats.
int applyTextResource(Document *document, const QString &type, const QVariantMap &parameters);
