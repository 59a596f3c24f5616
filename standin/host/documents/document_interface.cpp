// A document as the add-on sees it: IVDocument.

#include "host/documents/coreapplication.h"
#include "host/documents/documentprivate.h"

#include <QCoreApplication>

// Answers the add-on's calls on a document from the shared state behind d and from the content.
// The view, the selection, the protection and the theme that it hands out are all that one state
// object behind different interfaces, so they live exactly as long as it does. Without content the
// document reports itself closed, with no view and no font table, while its selection and
// protection can still be asked.
HRESULT Document::QueryInterface(const IID &iid, void **object)
{
    return answerQuery(this, iid, {}, object);
}

ULONG Document::AddRef()
{
    return ++d->references;
}

// Only counts: reaching zero deletes nothing here.
ULONG Document::Release()
{
    return --d->references;
}

IVApplication *Document::application() const
{
    return CoreApplication::instance()->application(kind());
}

int Document::viewCount() const
{
    return content() ? 1 : 0;
}

IVView *Document::view(int index) const
{
    return index == 0 ? activeView() : nullptr;
}

IVView *Document::activeView() const
{
    return content() ? d.get() : nullptr;
}

HRESULT Document::name(BSTR *name) const
{
    *name = bstrFromString(title());
    return S_OK;
}

// The process id, so that equal serials in two running hosts still give different ids.
qint32 Document::idHigh() const
{
    return qint32(QCoreApplication::applicationPid());
}

quint32 Document::idLow() const
{
    return d->serial;
}

IVDocument::State Document::state() const
{
    return content() ? Open : Closed;
}

bool Document::isReady() const
{
    return state() == Open;
}

IVDocument::EditState Document::editState() const
{
    return d->editableArea() ? EditingText : Viewing;
}

IVSelection *Document::selection()
{
    return d.get();
}

IVDocumentProtection *Document::protection()
{
    return d.get();
}

void Document::beginUndoStep(const QString &name)
{
    undoStack()->beginMacro(name);
}

void Document::endUndoStep(bool commit)
{
    QUndoStack *history = undoStack();
    history->endMacro();
    if (commit)
        return;
    // An obsolete step is deleted instead of being redone.
    history->undo();
    // After undo(), index() is the position of the step just taken back: with three older steps
    // the macro is command 3, and the index has gone from 4 to 3. command() returns it as const,
    // hence the cast.
    const_cast<QUndoCommand *>(history->command(history->index()))->setObsolete(true);
    history->redo();
}

const drawing::Theme *Document::theme() const
{
    return d.get();
}

IVFontTable *Document::fontTable()
{
    return content() ? &content()->fontTable() : nullptr;
}

// Only switching the marking off has an effect: the fonts in use are looked up anew and the text
// is redrawn.
void Document::setMissFontMarking(bool on)
{
    if (on || !content())
        return;
    content()->refreshFonts(usedFonts());
}

IVWriterDocument *Document::writer()
{
    return d->writer.get();
}

IVPresentation *Document::presentation()
{
    return d->presentation.get();
}
