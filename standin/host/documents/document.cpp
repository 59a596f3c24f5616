#include "host/documents/document.h"

#include "foundation/host/nuo/clipboard.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/documents/coreapplication.h"
#include "host/documents/documentcontent.h"
#include "host/documents/documentview.h"
#include "host/documents/presentation.h"
#include "host/documents/textarea.h"
#include "host/documents/writerdocument.h"
#include "host/nuo/clipboard/copysecurity.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QTextDocumentFragment>

namespace {

QString newDocumentName(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Presentation:
        return Document::tr("newdoc.pptx");
    case DocumentKind::Spreadsheet:
        return Document::tr("newdoc.xlsx");
    case DocumentKind::Pdf:
        return Document::tr("newdoc.pdf");
    case DocumentKind::Writer:
        break;
    }
    return Document::tr("newdoc.docx");
}

QString unusedName(const QString &name)
{
    QStringList used;
    for (const Document *document : CoreApplication::instance()->documents())
        used << document->title();
    QString candidate = name;
    for (int number = 2; used.contains(candidate); ++number)
        candidate = QString("%1 (%2)").arg(name).arg(number);
    return candidate;
}

drawing::FontCollection themeFonts(const QString &latin)
{
    return {latin.isEmpty() ? DocumentFontTable::defaultFamily() : latin,
            DocumentFontTable::defaultEastAsianFamily(),
            {}};
}

} // namespace

// Also the small interfaces that a document hands out.
struct Document::Private final : IVView, IVTextProperties, IVSelection, IVDocumentProtection, drawing::Theme
{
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

    std::unique_ptr<DocumentContent> content;
    std::unique_ptr<WriterDocument> writer;
    std::unique_ptr<Presentation> presentation;
    QPointer<DocumentView> widget;
    QUndoStack closedUndoStack;

    TextArea *area() const { return content ? content->currentArea() : nullptr; }
    TextArea *editableArea() const { return isReadOnly() ? nullptr : area(); }
    QTextCursor cursor() const { return area() ? area()->textCursor() : QTextCursor(); }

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
        if (property.id == MissFontHighlight)
            tinted = value == -1;
        else if (property.id == MissFontHighlightColor)
            tint = QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
        content->setMissFontTint(tinted ? tint : QColor());
        return S_OK;
    }

    Kind kind() const override { return !area() ? None : shapeCount() > 0 ? ShapeText : Text; }
    int shapeCount() const override { return shape(1) ? 1 : 0; }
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

Document::Document(DocumentKind kind, const QString &html, const QString &name)
    : d(std::make_unique<Private>())
{
    static quint32 lastSerial = 0;
    const DocumentSource source = DocumentSource::parse(kind, html);
    d->q = this;
    d->documentKind = kind;
    d->title = name;
    d->serial = ++lastSerial;
    d->official = source.meta.value("official") == "true";
    d->fonts = {themeFonts(source.meta.value("heading-font")), themeFonts(source.meta.value("body-font"))};
    d->content = std::make_unique<DocumentContent>(kind, source);
    if (kind == DocumentKind::Writer)
        d->writer = std::make_unique<WriterDocument>(this);
    if (kind == DocumentKind::Presentation)
        d->presentation = std::make_unique<Presentation>(this);

    // Queued, so that nobody asks about the text while Qt is still changing it.
    connect(content(), &DocumentContent::edited, this, &Document::contentsChanged, Qt::QueuedConnection);
    connect(this, &Document::contentsChanged, this, &Document::selectionChanged);
    connect(content(), &DocumentContent::cursorChanged, this, &Document::selectionChanged);
    connect(content(), &DocumentContent::pageCountChanged, this, &Document::pagesChanged);
    connect(content(), &DocumentContent::missingFontsChanged, this, &Document::missingFontsChanged);
    CoreApplication::instance()->add(this);
}

Document::~Document()
{
    if (DocumentView *view = d->widget; view && !view->parent())
        delete view;
}

Document *Document::create(DocumentKind kind)
{
    return fromHtml(kind, DocumentSource::blankHtml(kind), unusedName(newDocumentName(kind)));
}

Document *Document::open(DocumentKind kind, const QString &path, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = tr("Cannot open %1: %2").arg(path, reason);
        return nullptr;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return fail(tr("it is neither HTML nor text"));

    const QFileInfo info(path);
    const QString text = QString::fromUtf8(bytes);
    const bool isHtml = info.suffix().startsWith("htm", Qt::CaseInsensitive) || Qt::mightBeRichText(text);
    Document *document = fromHtml(kind, isHtml ? text : Qt::convertFromPlainText(text), info.fileName());
    document->d->filePath = info.absoluteFilePath();
    return document;
}

Document *Document::fromHtml(DocumentKind kind, const QString &html, const QString &name)
{
    return new Document(kind, html, name);
}

Document *Document::from(IVDocument *document)
{
    return dynamic_cast<Document *>(document);
}

bool Document::save(const QString &path, QString *error)
{
    if (!content())
        return false;
    DocumentSource source = content()->source();
    source.meta.insert({{"official", d->official ? "true" : "false"},
                        {"heading-font", d->fonts.major.latin},
                        {"body-font", d->fonts.minor.latin}});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toHtml().toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = tr("Cannot save %1: %2").arg(path, file.errorString());
        return false;
    }
    d->title = QFileInfo(path).fileName();
    d->filePath = QFileInfo(path).absoluteFilePath();
    if (d->widget) {
        d->widget->setWindowTitle(d->title);
        d->widget->setWindowFilePath(d->filePath);
    }
    undoStack()->setClean();
    return true;
}

void Document::close()
{
    if (DocumentView *view = std::exchange(d->widget, nullptr)) {
        if (auto *window = qobject_cast<VxMainWindow *>(view->window()))
            window->removeView(view);
        else
            delete view;
    }
    release();
}

void Document::onViewDestroyed()
{
    d->widget = nullptr;
    release();
}

void Document::release()
{
    CoreApplication::instance()->remove(this);
    d->writer.reset();
    d->presentation.reset();
    d->content.reset();
}

DocumentKind Document::kind() const
{
    return d->documentKind;
}

QString Document::title() const
{
    return d->title;
}

QString Document::filePath() const
{
    return d->filePath;
}

DocumentContent *Document::content() const
{
    return d->content.get();
}

VxView *Document::widget()
{
    if (!d->widget && content()) {
        d->widget = new DocumentView(this);
        connect(d->widget, &DocumentView::currentPageChanged, this, &Document::pagesChanged);
    }
    return d->widget;
}

QUndoStack *Document::undoStack() const
{
    return content() ? content()->undoStack() : &d->closedUndoStack;
}

QTextCharFormat Document::currentFormat() const
{
    if (!d->area())
        return {};
    QTextCursor cursor = d->cursor();
    // A selection is known by its first character.
    if (cursor.hasSelection())
        cursor.setPosition(cursor.selectionStart() + 1);
    QTextCharFormat format = cursor.charFormat();
    format.merge(TextArea::familyFormat(d->area()->familyOf(format)));
    if (format.fontPointSize() <= 0)
        format.setFontPointSize(content()->defaultFont().pointSizeF());
    return format;
}

QString Document::currentFontFamily() const
{
    return currentFormat().fontFamily();
}

bool Document::applyFont(const QString &family)
{
    return !family.isEmpty() && mergeFormat(TextArea::familyFormat(family));
}

bool Document::mergeFormat(const QTextCharFormat &format)
{
    TextArea *area = d->editableArea();
    if (!area)
        return false;
    endPreview();

    QTextCharFormat change = format;
    if (const QString family = format.fontFamily(); !family.isEmpty()) {
        change.merge(TextArea::familyFormat(family));
        // Choosing a font that has been installed meanwhile brings it to all text that names it.
        content()->rawFontTable().resolve(family);
        content()->restyle();
    }
    QTextCursor target = area->formatTarget();
    target.mergeCharFormat(change);
    if (!target.hasSelection())
        area->setTextCursor(target);
    emit selectionChanged();
    return true;
}

void Document::applyFontStyle(const QString &headingFamily, const QString &bodyFamily)
{
    if (!d->editableArea())
        return;
    endPreview();
    d->fonts.major.latin = headingFamily;
    d->fonts.minor.latin = bodyFamily;

    undoStack()->beginMacro(tr("Apply font style"));
    for (const TextArea *area : content()->areas()) {
        QTextCursor cursor(area->document());
        cursor.beginEditBlock();
        do {
            const bool isHeading = cursor.blockFormat().headingLevel() > 0;
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(TextArea::familyFormat(isHeading ? headingFamily : bodyFamily));
        } while (cursor.movePosition(QTextCursor::NextBlock));
        cursor.endEditBlock();
    }
    undoStack()->endMacro();
    content()->refreshFonts({headingFamily, bodyFamily});
    emit selectionChanged();
}

void Document::previewFont(const QString &family)
{
    if (TextArea *area = d->editableArea())
        area->setPreviewFamily(content()->rawFontTable().canUseFont(family) ? family : QString());
}

void Document::endPreview()
{
    if (d->area())
        d->area()->setPreviewFamily({});
}

QString Document::plainText() const
{
    QStringList texts;
    for (const TextArea *area : content() ? content()->areas() : QList<TextArea *>())
        texts << area->toPlainText();
    return texts.join('\n');
}

QString Document::selectedText() const
{
    return d->cursor().selection().toPlainText();
}

QPointF Document::caretPoint() const
{
    return d->area() ? d->area()->pos() + d->area()->caretPoint() : QPointF();
}

int Document::caretPosition() const
{
    return qMax(0, d->cursor().position());
}

bool Document::selectText(const QString &text)
{
    for (TextArea *area : content() ? content()->areas() : QList<TextArea *>()) {
        const QTextCursor found = area->document()->find(text, 0, QTextDocument::FindCaseSensitively);
        if (found.isNull())
            continue;
        d->select(area, found);
        if (d->widget)
            d->widget->ensureCaretVisible();
        return true;
    }
    return false;
}

void Document::selectAll()
{
    if (!d->area())
        return;
    QTextCursor cursor = d->cursor();
    cursor.select(QTextCursor::Document);
    d->select(d->area(), cursor);
}

void Document::insertText(const QString &text)
{
    if (d->editableArea())
        d->cursor().insertText(text);
}

void Document::cut()
{
    copy();
    if (d->editableArea())
        d->cursor().removeSelectedText();
}

void Document::copy()
{
    if (!d->cursor().hasSelection())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(selectedText());
    data->setHtml(d->cursor().selection().toHtml());
    if (IsNeedBeEncrypted(this))
        data = standin::copysecurity::seal(*data);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void Document::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !d->editableArea())
        return;
    const auto unsealed =
        IsNeedBeDecrypted(this, data, false) ? standin::copysecurity::unseal(*data) : nullptr;
    if (unsealed)
        data = unsealed.get();
    if (data->hasHtml())
        d->cursor().insertHtml(data->html());
    else if (data->hasText())
        insertText(data->text());
}

int Document::pageCount() const
{
    return content() ? content()->pageCount() : 0;
}

int Document::currentPage() const
{
    return qMin(pageCount(), d->widget ? d->widget->currentPage() + 1 : 1);
}

QStringList Document::usedFonts() const
{
    return content() ? content()->usedFonts() : QStringList();
}

QStringList Document::missingFonts()
{
    return content() ? content()->missingFonts() : QStringList();
}

QString Document::drawnFamily(const QString &family)
{
    return usedFonts().contains(family) ? content()->fontTable().drawnFamily(family) : family;
}

void Document::setOfficial(bool official)
{
    d->official = official;
}

bool Document::isOfficial() const
{
    return d->official;
}

void Document::setReadOnly(bool readOnly)
{
    if (content())
        content()->setReadOnly(readOnly);
}

void Document::setThemeFonts(const drawing::ThemeFontScheme &fonts)
{
    d->fonts = fonts;
}

HRESULT Document::QueryInterface(const IID &iid, void **object)
{
    *object = iid == IID_IUnknown ? static_cast<IUnknown *>(this) : nullptr;
    if (!*object)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Document::AddRef()
{
    return ++d->references;
}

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
