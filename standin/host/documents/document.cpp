/*
 * Builds, loads, saves and closes documents, and answers questions about them. The ways to make
 * one end in the private constructor, which creates the content, adds the part for a writer or
 * presentation, connects the signals and registers the document. The view is made later, by the
 * first call to widget(). Closing the document and destroying its view both lead to release(),
 * after which content() is null and the methods here fall back to neutral answers such as no pages
 * or no fonts.
 */
#include "host/documents/document.h"

#include "foundation/host/vshell/vxmainwindow.h"
#include "host/documents/coreapplication.h"
#include "host/documents/documentprivate.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// Only open documents count. If "newdoc.docx" is taken, "newdoc.docx (2)" is tried, then "(3)", so
// a number is free again once its document closes.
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

Document::Document(DocumentKind kind, const DocumentSource &source, const QString &name)
    : d(std::make_unique<Private>())
{
    static quint32 lastSerial = 0;
    d->q = this;
    d->documentKind = kind;
    d->title = name;
    d->serial = ++lastSerial;
    d->official = source.meta.value("official") == "true";
    d->fonts = {themeFonts(source.meta.value("heading-font")), themeFonts(source.meta.value("body-font"))};
    // Made before the writer and presentation parts, which receive this document and may ask for
    // its content.
    d->content = std::make_unique<DocumentContent>(kind, source);
    if (kind == DocumentKind::Writer)
        d->writer = std::make_unique<WriterDocument>(this);
    if (kind == DocumentKind::Presentation)
        d->presentation = std::make_unique<Presentation>(this);

    // Queued, so that nobody asks about the text while Qt is still changing it.
    connect(content(), &DocumentContent::edited, this, &Document::contentsChanged, Qt::QueuedConnection);
    // An edit can change the format under the caret without moving it, so listeners to the
    // selection are told too.
    connect(this, &Document::contentsChanged, this, &Document::selectionChanged);
    connect(content(), &DocumentContent::cursorChanged, this, &Document::selectionChanged);
    connect(content(), &DocumentContent::pageCountChanged, this, &Document::pagesChanged);
    connect(content(), &DocumentContent::missingFontsChanged, this, &Document::missingFontsChanged);
    // Comes last, because from here on others can find the document and must meet it complete.
    CoreApplication::instance()->add(this);
}

Document::~Document()
{
    // A view with a parent is left for that parent to delete.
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
    // A zero byte is taken as the mark of a binary file. It also turns away UTF-16 text, where a
    // plain "A" already contains one.
    if (bytes.contains('\0'))
        return fail(tr("it is neither HTML nor text"));

    const QFileInfo info(path);
    const QString text = QString::fromUtf8(bytes);
    // Either sign is enough: a .txt file that looks like markup is read as HTML, and an .html file
    // is, whatever it holds.
    const bool isHtml = info.suffix().startsWith("htm", Qt::CaseInsensitive) || Qt::mightBeRichText(text);
    const DocumentSource source = isHtml ? DocumentSource::read(kind, text, info.absolutePath())
                                         : DocumentSource::parse(kind, Qt::convertFromPlainText(text));
    auto *document = new Document(kind, source, info.fileName());
    // Set after construction, so filePath() is still empty while the document is being registered.
    document->d->filePath = info.absoluteFilePath();
    return document;
}

Document *Document::fromHtml(DocumentKind kind, const QString &html, const QString &name)
{
    return new Document(kind, DocumentSource::parse(kind, html), name);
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
    // These are the keys that the constructor reads back. Default theme fonts are written by name,
    // so a reopened file keeps them even if the defaults differ by then.
    source.meta.insert({{"official", d->official ? "true" : "false"},
                        {"heading-font", d->fonts.major.latin},
                        {"body-font", d->fonts.minor.latin}});
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // leaves the old file whole. Title, path and clean state change only after that.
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
    content()->markSaved();
    return true;
}

void Document::close()
{
    // The pointer is cleared before the view goes, so that nothing called during its removal finds
    // it here. On a second close() it is null, and release() has nothing left to free.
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
    // Leaves the list first, so that activeDocument() cannot return a document that is half taken
    // apart. The parts built on the document go before the content.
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
    // A closed document gets no new view; the result is then null.
    if (!d->widget && content()) {
        d->widget = new DocumentView(this);
        connect(d->widget, &DocumentView::currentPageChanged, this, &Document::pagesChanged);
    }
    return d->widget;
}

QUndoStack *Document::undoStack() const
{
    // Callers get a valid stack even after closing, when the content's own is gone.
    return content() ? content()->undoStack() : &d->closedUndoStack;
}

int Document::pageCount() const
{
    return content() ? content()->pageCount() : 0;
}

int Document::currentPage() const
{
    // The view counts from 0. If it shows page 4 by its count, that is 5 here, or 3 when only
    // three pages are left. Without a view it is page 1, and 0 once closed.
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
    // A family that the text does not use is returned unchanged. After closing no family is in
    // use, so content() is not touched then.
    return usedFonts().contains(DocumentFontTable::storedName(family))
               ? content()->fontTable().drawnFamily(family)
               : family;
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
    // Text already in the document keeps its fonts, unlike with applyFontStyle().
    d->fonts = fonts;
}
