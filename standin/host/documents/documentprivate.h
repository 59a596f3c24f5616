/*
 * Holds the state of a document and answers for it as view, text properties, selection, protection
 * and theme, so that a pointer to any of these is this one object. Most answers come from the
 * content: while that is null there is no area, the selection is of kind None, and the document
 * counts as read-only.
 */
#pragma once

#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/documentview.h"
#include "host/documents/presentation.h"
#include "host/documents/textarea.h"
#include "host/documents/writerdocument.h"

#include <QPointer>

// The state that the document's source files share. It is also the small interfaces that a document hands
// out.
struct Document::Private final : IVView, IVTextProperties, IVSelection, IVDocumentProtection, drawing::Theme
{
    // Must be set before document() or select() is used.
    Document *q = nullptr;
    DocumentKind documentKind = DocumentKind::Writer;
    QString title;
    QString filePath;
    quint32 serial = 0;
    ULONG references = 1;
    bool official = false;
    drawing::ThemeFontScheme fonts;
    bool tinted = false;
    QColor tint = Qt::yellow;

    // Declared before the writer and the presentation, and so destroyed after them.
    std::unique_ptr<DocumentContent> content;
    std::unique_ptr<WriterDocument> writer;
    std::unique_ptr<Presentation> presentation;
    // Turns null by itself when the widget is deleted elsewhere.
    QPointer<DocumentView> widget;
    QUndoStack closedUndoStack;

    TextArea *area() const { return content ? content->currentArea() : nullptr; }
    TextArea *editableArea() const { return isReadOnly() ? nullptr : area(); }
    QTextCursor cursor() const { return area() ? area()->textCursor() : QTextCursor(); }

    // Needs content and an area. The area becomes current first, which clears the selection in the
    // one that is left.
    void select(TextArea *area, const QTextCursor &cursor)
    {
        content->setCurrentArea(area);
        area->setTextCursor(cursor);
        emit q->selectionChanged();
    }

    Type viewType() const override { return presentation ? SlideView : PageView; }
    IVDocument *document() const override { return q; }
    IVTextProperties *textProperties() override { return writer ? this : nullptr; }
    void relayout() override
    {
        if (content)
            content->restyle();
    }

    HRESULT setTextProperty(const Template &property, qint64 value) override
    {
        if (!content)
            return E_FAIL;
        // Only -1 switches the tint on; 1 switches it off like any other value. The colour has red
        // in its lowest byte: 0x0000ff is red and 0xff0000 blue.
        if (property.id == MissFontHighlight)
            tinted = value == -1;
        else if (property.id == MissFontHighlightColor)
            tint = QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
        // An invalid colour means no tint. The chosen one is kept meanwhile, so it may be set
        // before or after switching on.
        content->setMissFontTint(tinted ? tint : QColor());
        return S_OK;
    }

    Kind kind() const override { return !area() ? None : shapeCount() > 0 ? ShapeText : Text; }
    int shapeCount() const override { return shape(1) ? 1 : 0; }
    // Numbers start at 1, and the shape with the caret is the only one that can be selected.
    IVShape *shape(int number) const override
    {
        return content && number == 1 ? content->currentShape() : nullptr;
    }

    bool isReadOnly() const override { return !content || content->isReadOnly(); }
    bool isWriteReserved() const override { return false; }
    bool isProtected() const override { return false; }
    bool isMarkedFinal() const override { return false; }
    bool isInProtectedView() const override { return false; }

    const drawing::ThemeFontScheme *fontScheme() const override { return &fonts; }
};
