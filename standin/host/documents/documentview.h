#pragma once

#include "foundation/host/vshell/vxview.h"

#include <QPointer>

class Document;
class QGraphicsView;

// Shows a document's pages on a desk, shrunk to fit when the view is narrow. Deleting it closes the document.
class DocumentView : public VxView
{
    Q_OBJECT
public:
    explicit DocumentView(Document *document);
    ~DocumentView() override;

    IVDocument *document() const override;
    // From 0.
    int currentPage() const { return m_currentPage; }
    void ensureCaretVisible();

signals:
    void currentPageChanged();

private:
    void onScrolled();

    QPointer<Document> m_document;
    QGraphicsView *m_desk;
    int m_currentPage = 0;
};
