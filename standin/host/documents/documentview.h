#pragma once

#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/vshell/vxview.h"

#include <QPointer>

class Document;
class QGraphicsView;

// Shows a document's pages on a desk, shrunk to fit when the view is narrow. Deleting it closes the document.
class DocumentView : public VxView, public ICanvas
{
    Q_OBJECT
public:
    explicit DocumentView(Document *document);
    ~DocumentView() override;

    IVDocument *document() const override;
    // From 0.
    int currentPage() const { return m_currentPage; }
    void ensureCaretVisible();
    // The visible part, in this widget's coordinates; empty without a selected shape.
    QRect selectedShapeRect() const;

signals:
    void currentPageChanged();
    // The pages were scrolled, or the view has another size.
    void viewportChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onScrolled();

    QPointer<Document> m_document;
    QGraphicsView *m_desk;
    int m_currentPage = 0;
};
