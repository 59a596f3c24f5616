/*
 * Swaps a font by name in an open document, or makes the document take up fonts that were just
 * installed. Both entry points check that the document is open, then choose by document kind and
 * running application. In the writer, a matching entry is registered anew and pointed at the new
 * record; in a presentation, it is reset in place to stand for itself. The views are laid out
 * again afterwards, in the writer only if an entry changed.
 */
#include "missingfonts/fontview.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/nuo/pagepainting.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "missingfonts/fonttableentries.h"
#include "missingfonts/volfontutil.h"

namespace {

bool isInWriter(IVDocument *document)
{
    return isWriterDocument(document) && isWriterApp();
}

bool isInPresentation(IVDocument *document)
{
    return isPresentationDocument(document) && isPresentationApp() && document->presentation();
}

void relayoutViews(IVDocument *document)
{
    for (int index = 0; index < document->viewCount(); ++index) {
        if (IVView *view = document->view(index))
            view->relayout();
    }
}

void refreshWriterFontView(IVDocument *document, const QStringList &fonts)
{
    IVFontTable *table = document->fontTable();
    // Read once before the loop, because registering can lengthen the table and the new records
    // must not be visited in turn.
    const int count = table ? table->count() : 0;
    bool changed = false;
    for (int index = 0; index < count; ++index) {
        FontTableEntry copy;
        initFontTableEntry(copy);
        table->copyEntry(index, &copy);
        // Stays -1 both for a font that is not in the list and for one the host refuses, so either
        // way the entry keeps its substitute.
        const int registered = fonts.contains(copy.name()) ? registerFontName(table, copy.name()) : -1;
        if (registered < 0)
            continue;
        table->setSubstitute(index, registered);
        if (FontTableEntry *entry = table->entry(index))
            entry->substituted = 0;
        changed = true;
    }
    if (changed)
        relayoutViews(document);
}

void refreshPresentationFontView(IVDocument *document, const QStringList &fonts)
{
    IVFontTable *table = document->fontTable();
    if (!table)
        return;
    for (int index = 0; index < table->count(); ++index) {
        FontTableEntry *entry = table->entry(index);
        if (!entry || !entry->substituted || !fonts.contains(entry->name()))
            continue;
        ClearRenderFontCache(index);
        // Pointing at its own index is how an entry of the first range says that it has no
        // substitute; isFontEntrySubstituted() reads it that way.
        entry->substituteIndex = index;
        entry->substituted = 0;
        entry->renderCacheId = 0;
    }
    relayoutViews(document);
}

} // namespace

bool replaceDocumentFontWithNotify(const QString &oldName, const QString &newName, IVDocument *document)
{
    if (!isDocumentOpen(document))
        return false;
    if (isInWriter(document))
        return VOlFontUtil::replaceWriterFont(oldName, newName, document);
    // Unlike replacePresentationFont(), this takes any answer that is not a failure.
    return isInPresentation(document) && SUCCEEDED(document->presentation()->replaceFont(oldName, newName));
}

void refreshDocumentFontView(IVDocument *document, const QStringList &fonts)
{
    if (!isDocumentOpen(document))
        return;
    if (isInWriter(document))
        refreshWriterFontView(document, fonts);
    else if (isInPresentation(document))
        refreshPresentationFontView(document, fonts);
    // Reached for any open document, even one that neither branch above handles.
    if (VxApplication *application = VxApplication::instance())
        application->refresh();
}
