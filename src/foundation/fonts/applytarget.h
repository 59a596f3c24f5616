#pragma once

#include "foundation/hostobjects.h"

// The id of the document in which the host would now apply a font for the object, which may be null.
// A download notes it at its start and applies its font only while it is the same: the user did not ask for
// the font in a document that has come to the front since.
inline QString applyTargetOf(const QObject *related)
{
    IVDocument *document = related ? activeDocumentOf(related) : nullptr;
    return documentIdString(document ? document : currentDocument());
}
