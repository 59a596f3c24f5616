/*
 * Presents runs and floating objects that a test sets by hand as if they belonged to an open
 * writer document, while a real Document supplies the pages, the font table and the application. A
 * caller gets from the document to its contents through writer(), which returns the same object
 * seen through its other base.
 */
#pragma once

#include "host/documents/document.h"
#include "host/documents/writerdocument.h"

#include <QMap>

// A writer document with what the stand-in's lack: the test gives it stories and floating objects. Its pages
// and its font table are those of a real one, and it answers nothing else.
class RichDocument final : public IVDocument, public WriterDocument
{
public:
    // The base class and m_pages must refer to the same document, so that layout and font indexes
    // fit together.
    explicit RichDocument(Document *pages) : WriterDocument(pages), m_pages(pages) {}

    QMap<Story, QVector<TextRun>> stories;
    QVector<FloatingObject> objects;

    // A story that was not set gives an empty list.
    QVector<TextRun> runs(Story story) override { return stories.value(story); }
    QVector<FloatingObject> floatingObjects() override { return objects; }
    IVWriterDocument *writer() override { return this; }
    IVFontTable *fontTable() override { return m_pages->fontTable(); }
    IVApplication *application() const override { return m_pages->application(); }

    HRESULT QueryInterface(const IID &, void **) override { return E_NOINTERFACE; }
    // References are not counted: the object belongs to the test, and Release() never deletes it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    int viewCount() const override { return 0; }
    IVView *view(int) const override { return nullptr; }
    IVView *activeView() const override { return nullptr; }
    HRESULT name(BSTR *) const override { return E_NOTIMPL; }
    qint32 idHigh() const override { return 0; }
    quint32 idLow() const override { return 0; }
    State state() const override { return Open; }
    bool isReady() const override { return true; }
    EditState editState() const override { return Viewing; }
    IVSelection *selection() override { return nullptr; }
    IVDocumentProtection *protection() override { return nullptr; }
    void beginUndoStep(const QString &) override {}
    void endUndoStep(bool) override {}
    const drawing::Theme *theme() const override { return nullptr; }
    void setMissFontMarking(bool) override {}
    IVPresentation *presentation() override { return nullptr; }

private:
    // Not owned; it has to outlive this object.
    Document *m_pages;
};
