#pragma once

#include "foundation/host/documents/ivapplication.h"
#include "foundation/platform/oletypes.h"

#include <QMetaType>

class IVFontTable;
class IVPresentation;
class IVShape;
class IVWriterDocument;

namespace drawing {
class Theme;
}

// What the user has selected in a document.
class IVSelection
{
public:
    enum Kind { None = 0, Text = 1, SeveralItems = 6, ShapeText = 17 };

    virtual Kind kind() const = 0;
    // The selected shapes, or the one that holds the caret. Numbers start at 1.
    virtual int shapeCount() const = 0;
    virtual IVShape *shape(int number) const = 0;

protected:
    ~IVSelection() = default;
};

// The reasons why a document may not be changed.
class IVDocumentProtection
{
public:
    virtual bool isReadOnly() const = 0;
    virtual bool isWriteReserved() const = 0;
    virtual bool isProtected() const = 0;
    virtual bool isMarkedFinal() const = 0;
    virtual bool isInProtectedView() const = 0;

protected:
    ~IVDocumentProtection() = default;
};

// A document of any kind. Its address is its identity: the host's document signals carry it in decimal.
// What its accessors return lives until the document is closed.
class IVDocument : public IUnknown
{
public:
    enum State { Open = 0, Closed = 1 };
    enum EditState { Viewing = 0, EditingText = 1 };

    virtual IVApplication *application() const = 0;
    virtual int viewCount() const = 0;
    virtual IVView *view(int index) const = 0;
    virtual IVView *activeView() const = 0;

    // The caller frees the text.
    virtual HRESULT name(BSTR *name) const = 0;
    // Together the two numbers name the document among those of all running applications.
    virtual qint32 idHigh() const = 0;
    virtual quint32 idLow() const = 0;

    virtual State state() const = 0;
    // True once the content is loaded and may be asked about.
    virtual bool isReady() const = 0;
    virtual EditState editState() const = 0;
    virtual IVSelection *selection() = 0;
    virtual IVDocumentProtection *protection() = 0;

    // All changes between the two calls are one step of the history, or without `commit` are taken back.
    virtual void beginUndoStep(const QString &name) = 0;
    virtual void endUndoStep(bool commit) = 0;

    virtual const drawing::Theme *theme() const = 0;
    virtual IVFontTable *fontTable() = 0;
    // False tells the host that no font is missing any more.
    virtual void setMissFontMarking(bool on) = 0;

    // Null for documents of another kind.
    virtual IVWriterDocument *writer() = 0;
    virtual IVPresentation *presentation() = 0;

protected:
    ~IVDocument() = default;
};

Q_DECLARE_METATYPE(IVDocument *)
