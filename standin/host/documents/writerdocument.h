/*
 * Declares the adapter that serves the writer interface from a Document and its DocumentContent.
 * It keeps plain pointers to both, so they have to outlive it. Text queries go to the body, the
 * selection to the current area, and both list interfaces to one WriterLists object.
 */
#pragma once

#include "foundation/host/documents/ivwriterdocument.h"
#include "host/documents/bullets.h"

#include <QCoreApplication>

class Document;
class DocumentContent;

// The writer's side of a document. Only the body has text; the other stories are empty.
class WriterDocument : public IVWriterDocument
{
    Q_DECLARE_TR_FUNCTIONS(WriterDocument)
public:
    explicit WriterDocument(Document *document);
    virtual ~WriterDocument() = default;

    int length() const override;
    int paragraphCount() const override;
    QVector<TextRun> runs(Story story) override;
    QVector<FloatingObject> floatingObjects() override;
    // Appends to the list that the caller passes and doesn't clear it.
    HRESULT findSpans(const QString &name, QVector<TextSpan> *spans) const override;
    std::optional<TextSpan> leadingTextSpan() const override;
    QString readText(TextSpan span) const override;
    // Null if the start is negative, past the text or after the end.
    IVTextRange *createRange(int start, int end) override;
    IVTextRange *createSelectionRange() override;

    IVListGalleries *listGalleries() override { return &m_lists; }
    IVListFormat *selectionListFormat() override { return &m_lists; }

    QStringList usedFonts() const override;
    HRESULT replaceFonts(IVReplaceFontNotify *notify) override;

    int pageCount() const override;
    // An invalid size for an index out of range.
    QSize pageSizeInPoints(int index) const override;
    HRESULT pageRectInTwips(int index, QRect *rect) const override;
    HRESULT renderPage(int index, QPainter *painter, const PageRenderRequest &request, float zoom) override;

    bool isOfficial() const override;
    Mode mode() const override;
    bool isEmbedded() const override { return false; }

private:
    QVector<TextSpan> paragraphSpans(bool headings) const;
    int anchorOnPage(int page) const;

    Document *m_document;
    DocumentContent *m_content;
    // Has to stay below m_content: members are initialized in the order of their declaration, and
    // this one is built from that pointer.
    WriterLists m_lists{m_content};
};
