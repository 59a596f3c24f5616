/*
 * Answers questions about a document's text, fonts and pages by reading its DocumentContent,
 * mostly the body's TextArea. Positions are QTextDocument positions, and pages count from 0 except
 * in TextRange::information(). Text is read through TextRange, which holds a start and an end and
 * builds a fresh cursor for each access, so it keeps no cursor that follows later edits. Searches
 * for named spans turn paragraphs into spans directly and shapes into an empty span at the start
 * of their page.
 */
#include "host/documents/writerdocument.h"

#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"

#include <QPainter>
#include <QPointer>
#include <QTextBlock>

namespace {

constexpr int kTwipsPerPoint = 20;

// characterCount() includes the final paragraph separator, so the last caret position is one less:
// 3 for "abc", 0 for an empty text.
int lastPosition(const TextArea *area)
{
    return area->document()->characterCount() - 1;
}

// lineTop() is relative to the area, hence the area's own y is added before the page is looked up.
int pageOfPosition(const DocumentContent *content, const TextArea *area, int position)
{
    return content->pageAt(area->y() + area->lineTop(position));
}

class TextRange final : public RefCounted<IVTextRange>
{
public:
    TextRange(TextArea *area, int start, int end)
        : m_area(area)
        , m_start(qBound(0, start, lastPosition(area)))
        , m_end(qBound(m_start, end, lastPosition(area)))
    {}

    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        return answerQuery(this, iid, {}, object);
    }

    int start() const override { return m_start; }
    int end() const override { return m_end; }
    // Limited only from below; cursor() cuts an end past the text when the range is read.
    void setEnd(int end) override { m_end = qMax(m_start, end); }
    void collapseToStart() override { m_end = m_start; }

    void expand(Unit unit) override
    {
        if (!m_area)
            return;
        if (unit != Word) {
            // Keeps a surrogate pair whole: if one character fills positions 4 and 5, a range from
            // 4 to 5 grows to 6. An empty range stays empty.
            if (m_end > m_start && m_area->document()->characterAt(m_end).isLowSurrogate())
                ++m_end;
            return;
        }
        // Only the word around the start counts, and the end never moves back. In "one two", an
        // empty range at 5 becomes 4 to 7.
        QTextCursor word = cursor(m_start, m_start);
        word.select(QTextCursor::WordUnderCursor);
        m_start = word.selectionStart();
        m_end = qMax(m_end, word.selectionEnd());
    }

    // Steps from the start of this range, not its end, and returns an empty range there, or null
    // when the cursor can't move on.
    IVTextRange *next(Unit unit) const override
    {
        if (!m_area)
            return nullptr;
        QTextCursor moved = cursor(m_start, m_start);
        if (!moved.movePosition(unit == Word ? QTextCursor::NextWord : QTextCursor::NextCharacter))
            return nullptr;
        // Landing on a block start means that the step crossed a paragraph break.
        if (unit == CharacterInParagraph && moved.atBlockStart())
            return nullptr;
        return new TextRange(m_area, moved.position(), moved.position());
    }

    QString text() const override
    {
        // QTextCursor marks paragraph breaks with U+2029, which callers get as a newline.
        return m_area ? cursor(m_start, m_end).selectedText().replace(QChar::ParagraphSeparator, '\n')
                      : QString();
    }

    QString fontName(FontSlot slot) const override
    {
        if (!m_area || slot != FontSlot::Latin)
            return {};
        // A cursor answers for the character before it.
        QTextCursor first = cursor(m_start, m_start);
        // Steps over the first character so that its format is the one reported. At the end of a
        // paragraph the step would land in the next one, so the cursor stays.
        if (!first.atBlockEnd())
            first.movePosition(QTextCursor::NextCharacter);
        return m_area->familyOf(first.charFormat());
    }

    HRESULT information(Information item, VARIANT *answer) const override
    {
        if (!m_area || item != EndPageNumber)
            return E_FAIL;
        answer->vt = VT_I4;
        // The cast holds only for an area whose scene is a DocumentContent. The answer counts from
        // 1.
        answer->lVal = pageOfPosition(static_cast<DocumentContent *>(m_area->scene()), m_area, m_end) + 1;
        return S_OK;
    }

private:
    // Callers test m_area first. Both positions are cut to the present length, since the text may
    // have shrunk after the range was made.
    QTextCursor cursor(int anchor, int position) const
    {
        QTextCursor cursor(m_area->document());
        cursor.setPosition(qMin(anchor, lastPosition(m_area)));
        cursor.setPosition(qMin(position, lastPosition(m_area)), QTextCursor::KeepAnchor);
        return cursor;
    }

    // Turns null when the area is deleted, which the methods that need the area test for.
    QPointer<TextArea> m_area;
    int m_start;
    int m_end;
};

CharProperties propertiesWithFont(int index)
{
    CharProperties properties;
    properties.fonts[0] = index;
    return properties;
}

} // namespace

WriterDocument::WriterDocument(Document *document) : m_document(document), m_content(document->content()) {}

int WriterDocument::length() const
{
    return lastPosition(m_content->body());
}

int WriterDocument::paragraphCount() const
{
    return m_content->body()->document()->blockCount();
}

QVector<TextRun> WriterDocument::runs(Story story)
{
    QVector<TextRun> runs;
    if (story != Body)
        return runs;
    DocumentFontTable &table = m_content->fontTable();
    for (const TextArea::Run &run : m_content->body()->runs())
        runs.append({{run.start, run.length}, propertiesWithFont(table.indexOf(run.family))});
    return runs;
}

QVector<FloatingObject> WriterDocument::floatingObjects()
{
    QVector<FloatingObject> objects;
    DocumentFontTable &table = m_content->fontTable();
    for (const auto &shape : m_content->shapes()) {
        FloatingObject object;
        object.name = shape->name();
        // One font has to speak for a box with several, and a missing one says the most.
        for (const TextArea::Run &run : shape->area()->runs()) {
            // The first run sets the font and each later substituted run replaces it. With A
            // present and B and C missing, C is reported; a box without runs gets no properties.
            if (!object.properties || table.isSubstituted(run.family))
                object.properties = propertiesWithFont(table.indexOf(run.family));
        }
        objects << object;
    }
    return objects;
}

// Accepts the translated and the English style names. Matches are appended and the result looks at
// the whole list, so pass an empty one; S_FALSE then means that nothing matched.
HRESULT WriterDocument::findSpans(const QString &name, QVector<TextSpan> *spans) const
{
    if (name == tr("Heading") || name == "Heading")
        *spans << paragraphSpans(true);
    if (name == tr("Body") || name == "Body")
        *spans << paragraphSpans(false);
    for (const TextShape *shape : m_content->shapesNamed(name))
        spans->append({anchorOnPage(shape->page()), 0});
    return spans->isEmpty() ? S_FALSE : S_OK;
}

QVector<TextSpan> WriterDocument::paragraphSpans(bool headings) const
{
    QVector<TextSpan> spans;
    for (QTextBlock block = m_content->body()->document()->begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator: "Intro" has length 6 and yields a span of 5,
        // while an empty paragraph has length 1 and is skipped.
        if (block.length() > 1 && (block.blockFormat().headingLevel() > 0) == headings)
            spans.append({block.position(), block.length() - 1});
    }
    return spans;
}

// The first position of the body that lies on the page.
int WriterDocument::anchorOnPage(int page) const
{
    // Binary search, which relies on page numbers never falling as positions rise. If page 1
    // starts at 100 in a text of length 150, the probes 75, 113, 94, 104, 99 and so on close in on
    // 100. With no position on that page or a later one, the result is length().
    int low = 0;
    int high = length();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (pageOfPosition(m_content, m_content->body(), middle) < page)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::optional<TextSpan> WriterDocument::leadingTextSpan() const
{
    for (QTextBlock block = m_content->body()->document()->begin(); block.isValid(); block = block.next()) {
        // Paragraphs of nothing but white space are passed over, yet the span found keeps its own
        // leading and trailing spaces.
        if (!block.text().trimmed().isEmpty())
            return TextSpan{block.position(), block.length() - 1};
    }
    return std::nullopt;
}

QString WriterDocument::readText(TextSpan span) const
{
    // The constructor of TextRange cuts a span that reaches past the text.
    return TextRange(m_content->body(), span.start, span.start + span.length).text();
}

IVTextRange *WriterDocument::createRange(int start, int end)
{
    // A start equal to length() is allowed and gives an empty range at the end; an end past the
    // text is cut by TextRange.
    if (start < 0 || start > end || start > length())
        return nullptr;
    return new TextRange(m_content->body(), start, end);
}

IVTextRange *WriterDocument::createSelectionRange()
{
    TextArea *area = m_content->currentArea();
    // The positions count within the current area, not necessarily within the body.
    return new TextRange(area, area->textCursor().selectionStart(), area->textCursor().selectionEnd());
}

QStringList WriterDocument::usedFonts() const
{
    return m_content->usedFonts();
}

HRESULT WriterDocument::replaceFonts(IVReplaceFontNotify *notify)
{
    if (!notify || m_content->isReadOnly())
        return E_FAIL;
    QHash<QString, QString> newByOld;
    for (const QString &family : usedFonts()) {
        const char16_t *replacement = notify->replacementFor(family.toStdU16String().c_str());
        // A null or empty answer leaves that family as it is.
        if (replacement && *replacement)
            newByOld.insert(family, QString::fromUtf16(replacement));
    }
    return m_content->replaceFonts(newByOld) ? S_OK : S_FALSE;
}

int WriterDocument::pageCount() const
{
    return m_content->pageCount();
}

QSize WriterDocument::pageSizeInPoints(int index) const
{
    return index >= 0 && index < pageCount() ? m_content->pageSizeInPoints() : QSize();
}

HRESULT WriterDocument::pageRectInTwips(int index, QRect *rect) const
{
    // An index out of range gives an invalid size, which counts as empty. A page of 595 by 842
    // points becomes 11900 by 16840 twips.
    const QSize size = pageSizeInPoints(index);
    if (size.isEmpty())
        return E_INVALIDARG;
    *rect = QRect(QPoint(), size * kTwipsPerPoint);
    return S_OK;
}

HRESULT WriterDocument::renderPage(int index, QPainter *painter, const PageRenderRequest &, float)
{
    if (index < 0 || index >= pageCount())
        return E_INVALIDARG;
    // The painter's units are twips while the content paints in pixels. At 1.25 pixels per point,
    // one pixel would be scaled to 16 twips.
    const qreal twipsPerPixel = kTwipsPerPoint / DocumentContent::pixelsPerPoint();
    painter->save();
    painter->scale(twipsPerPixel, twipsPerPixel);
    m_content->paintPage(painter, index);
    painter->restore();
    return S_OK;
}

bool WriterDocument::isOfficial() const
{
    return m_document->isOfficial();
}

IVWriterDocument::Mode WriterDocument::mode() const
{
    return isOfficial() ? OfficialMode : OrdinaryMode;
}
