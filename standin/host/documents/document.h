#pragma once

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuo/theme.h"

#include <QObject>
#include <QPointF>
#include <QTextCharFormat>

#include <memory>

class DocumentContent;
struct DocumentSource;
class QUndoStack;
class VxView;

// A document of the stand-in, of any kind: what the workbench and the host's services work with.
//
// The core application owns it. close() frees its content and its view but not the object, so that its
// address is never that of a later document; all operations are harmless from then on.
class Document : public QObject, public IVDocument
{
    Q_OBJECT
public:
    // A blank document with the name that new documents have.
    static Document *create(DocumentKind kind);
    // standin/samples/README.md describes the files. Null, with one line in `error`, when it is unreadable.
    static Document *open(DocumentKind kind, const QString &path, QString *error = nullptr);
    static Document *fromHtml(DocumentKind kind, const QString &html, const QString &name);
    // Null for null and for a document that is not the stand-in's.
    static Document *from(IVDocument *document);

    // The document takes the file's name, and its history counts as clean.
    bool save(const QString &path, QString *error = nullptr);
    // Also takes the view out of its window.
    void close();

    DocumentKind kind() const;
    QString title() const;
    // Empty for a document that has never been in a file.
    QString filePath() const;
    // The widget that shows and edits the document, made on first use. Hand it to
    // VxMainWindow::addView(); deleting it closes the document.
    VxView *widget();
    QUndoStack *undoStack() const;

    // The font of the selection. The family is the one that the text names, even when it is missing.
    QTextCharFormat currentFormat() const;
    QString currentFontFamily() const;
    // One undo step each, on the selection, else on the word at the caret. False when nothing can be edited.
    bool applyFont(const QString &family);
    bool mergeFormat(const QTextCharFormat &format);
    // Gives all headings one font and all other text another, as one undo step, and the theme too.
    void applyFontStyle(const QString &headingFamily, const QString &bodyFamily);
    // Draws the selection in a font without changing the document, until endPreview() or applyFont().
    void previewFont(const QString &family);
    void endPreview();

    // The body, then the text of the shapes.
    QString plainText() const;
    QString selectedText() const;
    // The caret's place on the desk, and its offset in its text.
    QPointF caretPoint() const;
    int caretPosition() const;
    // Selects the first occurrence, in the body or in a shape.
    bool selectText(const QString &text);
    void selectAll();
    // Replaces the selection.
    void insertText(const QString &text);
    void cut();
    void copy();
    void paste();

    int pageCount() const;
    // The page that the view shows, from 1.
    int currentPage() const;
    QStringList usedFonts() const;
    QStringList missingFonts();
    // The family that text set in `family` is drawn with now.
    QString drawnFamily(const QString &family);

    void setOfficial(bool official);
    bool isOfficial() const;
    void setReadOnly(bool readOnly);
    void setThemeFonts(const drawing::ThemeFontScheme &fonts);

    // The pages and their text, for the code in this folder. Null once closed.
    DocumentContent *content() const;

    HRESULT QueryInterface(const IID &iid, void **object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    IVApplication *application() const override;
    int viewCount() const override;
    IVView *view(int index) const override;
    IVView *activeView() const override;
    HRESULT name(BSTR *name) const override;
    qint32 idHigh() const override;
    quint32 idLow() const override;
    State state() const override;
    bool isReady() const override;
    EditState editState() const override;
    IVSelection *selection() override;
    IVDocumentProtection *protection() override;
    void beginUndoStep(const QString &name) override;
    void endUndoStep(bool commit) override;
    const drawing::Theme *theme() const override;
    IVFontTable *fontTable() override;
    void setMissFontMarking(bool on) override;
    IVWriterDocument *writer() override;
    IVPresentation *presentation() override;

    ~Document() override;

signals:
    // The caret has moved, or the format under it has changed.
    void selectionChanged();
    void contentsChanged();
    // currentPage() or pageCount() has changed.
    void pagesChanged();
    // missingFonts() has changed. Comes on a later turn of the event loop.
    void missingFontsChanged();

private:
    friend class DocumentView;

    Document(DocumentKind kind, const DocumentSource &source, const QString &name);
    void onViewDestroyed();
    void release();

    struct Private;
    std::unique_ptr<Private> d;
};
