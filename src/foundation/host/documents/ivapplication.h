#pragma once

#include <QtGlobal>

class IVDocument;
class IVTextProperties;

// The objects behind the host's widgets. All document interfaces belong to the GUI thread. A pointer that
// one of them returns is borrowed from the host and may be null, unless its comment says otherwise.

// The type ids that IVApplication::typeId() answers.
enum class DocumentKind : quint32 {
    Writer = 0x80000117,
    Presentation = 0x80000401,
    Spreadsheet = 0x800002a1,
    Pdf = 0x800004db,
};

// One presentation of a document on the screen.
class IVView
{
public:
    enum Type { PageView = 1, SlideView = 9 };

    virtual Type viewType() const = 0;
    virtual IVDocument *document() const = 0;
    // Lays the text out again by the document's font table, and repaints.
    virtual void relayout() = 0;
    // Null for views that are not the writer's.
    virtual IVTextProperties *textProperties() = 0;

protected:
    ~IVView() = default;
};

// The core application: the open documents, and which of them the user works in.
class IVApplication
{
public:
    enum Command { MissFontDialogCommand = 28775 };

    virtual DocumentKind typeId() const = 0;
    virtual int documentCount() const = 0;
    virtual IVDocument *document(int index) const = 0;
    virtual IVDocument *activeDocument() const = 0;
    virtual IVView *activeView() const = 0;
    // True while commands that change a document are out of place: none is active, or it is read-only.
    virtual bool isEditingLocked() const = 0;
    // Acts on the active window.
    virtual void executeCommand(Command command) = 0;

protected:
    ~IVApplication() = default;
};
