#include "host/documents/textarea.h"

#include "host/documents/bullets.h"
#include "host/documents/documentcontent.h"
#include "host/nuo/fonttable.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsSceneContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextTable>
#include <QUndoStack>

namespace {

constexpr QRgb kInk = 0xff1f2328;
constexpr QRgb kShapeFrame = 0xff8c9bab;
constexpr qreal kShapeRadius = 6;
constexpr qreal kBorderWidth = 2;

const char kStyleSheet[] = "p, li { margin-top: 0; margin-bottom: 9px; line-height: 125%; }"
                           "h1 { font-size: 26pt; margin-top: 0; margin-bottom: 12px; }"
                           "h2 { font-size: 16pt; margin-top: 16px; margin-bottom: 8px; }"
                           "h3 { font-size: 13pt; margin-top: 12px; margin-bottom: 6px; }"
                           "table { border-collapse: collapse; }"
                           "td, th { padding: 5px; border: 1px solid #d0d7de; }"
                           "th { background-color: #f1f3f5; color: #57606a; font-weight: normal; }";

template <typename Visit>
void forEachFragment(const QTextBlock &block, Visit visit)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        visit(it.fragment());
}

QTextCursor selectionOf(QTextDocument *text, int start, int length)
{
    QTextCursor cursor(text);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    return cursor;
}

bool isClipboardKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)
           || event->matches(QKeySequence::Paste);
}

// HTML gives headings a relative size as well, which would win over any size in points.
void dropRelativeSizes(QTextDocument *text)
{
    QVector<QPair<QTextCursor, QTextCharFormat>> changes;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        forEachFragment(block, [&](const QTextFragment &fragment) {
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) || format.fontPointSize() <= 0)
                return;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            changes.append({selectionOf(text, fragment.position(), fragment.length()), format});
        });
    }
    for (auto &change : changes)
        change.first.setCharFormat(change.second);
}

} // namespace

// Puts one step of an area's own history into the history of the whole document.
class TextArea::UndoStep : public QUndoCommand
{
public:
    UndoStep(TextArea *area, int before, int after) : m_area(area), m_before(before), m_after(after) {}

    void undo() override { m_area->moveInHistory(m_before); }
    void redo() override { m_area->moveInHistory(m_after); }

private:
    TextArea *m_area;
    int m_before;
    int m_after;
};

TextArea::TextArea(DocumentContent *content, Role role, const QString &html, const QSizeF &size,
                   const QMarginsF &margins)
    : m_content(content)
    , m_role(role)
    , m_size(size)
{
    load(html, margins);
    setDefaultTextColor(QColor(kInk));
    setCursor(Qt::IBeamCursor);
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::onContentsChange);
    connect(document(), &QTextDocument::undoCommandAdded, this, &TextArea::recordUndoStep);
    restyle();
}

void TextArea::load(const QString &html, const QMarginsF &margins)
{
    // The text gets its layout last, so that loading it lays nothing out.
    auto *text = new QTextDocument(this);
    text->setUndoRedoEnabled(false);
    text->setUseDesignMetrics(true);
    text->setDefaultFont(m_content->defaultFont());
    text->setDefaultStyleSheet(kStyleSheet);
    text->setHtml(html);
    dropRelativeSizes(text);

    QTextFrameFormat frame = text->rootFrame()->frameFormat();
    frame.setLeftMargin(margins.left());
    frame.setTopMargin(margins.top());
    frame.setRightMargin(margins.right());
    frame.setBottomMargin(margins.bottom());
    text->rootFrame()->setFrameFormat(frame);
    text->setPageSize(m_role == Body ? m_size : QSizeF(m_size.width(), -1));
    text->setUndoRedoEnabled(true);
    setDocument(text);

    // A fresh cursor takes the format of the text. In a sheet it starts in the first cell below the headers.
    const auto *table = qobject_cast<QTextTable *>(text->frameAt(1));
    const QTextTableCell firstCell = table ? table->cellAt(1, 1) : QTextTableCell();
    setTextCursor(firstCell.isValid() ? firstCell.firstCursorPosition() : QTextCursor(text));
}

QTextCharFormat TextArea::familyFormat(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    format.setFontFamilies({family});
    return format;
}

QTextCharFormat TextArea::drawnFormat(const QString &family) const
{
    const QFont face = m_content->rawFontTable().face(family);
    if (face.styleName().isEmpty())
        return familyFormat(face.family());
    QTextCharFormat format = familyFormat(face.family());
    format.setFontStyleName(face.styleName());
    return format;
}

QString TextArea::familyOf(const QTextCharFormat &format) const
{
    const QString family = format.fontFamily();
    return family.isEmpty() ? document()->defaultFont().family() : family;
}

// A list of families is drawn in the first of them that is installed, while the first stays the text's font.
QString TextArea::fallbackOf(const QTextCharFormat &format, DocumentFontTable &table) const
{
    const QStringList families = format.fontFamilies().toStringList();
    const auto installed = std::find_if(families.begin() + qMin(1, families.size()), families.end(),
                                        [&table](const QString &family) { return table.canUseFont(family); });
    return installed != families.end() ? *installed : table.fallbackFamily(familyOf(format));
}

QVector<TextArea::Run> TextArea::runs() const
{
    QVector<Run> runs;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        forEachFragment(block, [&](const QTextFragment &fragment) {
            runs.append({fragment.position(), fragment.length(), familyOf(fragment.charFormat())});
        });
    }
    return runs;
}

QTextCursor TextArea::formatTarget() const
{
    const QTextCursor caret = textCursor();
    if (caret.hasSelection())
        return caret;
    QTextCursor word = caret;
    word.select(QTextCursor::WordUnderCursor);
    // At the end of a word the format is meant for what is typed next.
    return caret.position() < word.selectionEnd() ? word : caret;
}

void TextArea::replaceFamilies(const QHash<QString, QString> &newByOld)
{
    QTextCursor step(document());
    step.beginEditBlock();
    for (const Run &run : runs()) {
        const auto replacement = newByOld.constFind(DocumentFontTable::storedName(run.family));
        if (replacement != newByOld.constEnd())
            selectionOf(document(), run.start, run.length).mergeCharFormat(familyFormat(*replacement));
    }
    step.endEditBlock();
}

void TextArea::restyle()
{
    restyle(0, document()->characterCount());
}

void TextArea::setPreviewFamily(const QString &family)
{
    if (family == m_previewFamily)
        return;
    const QTextCursor before = m_previewed;
    m_previewFamily = family;
    m_previewed = family.isEmpty() ? QTextCursor() : formatTarget();
    for (const QTextCursor &range : {before, m_previewed}) {
        if (range.hasSelection())
            restyle(range.selectionStart(), range.selectionEnd());
    }
}

void TextArea::restyle(int from, int to)
{
    const QScopedValueRollback<bool> restyling(m_restyling, true);
    int dirtyStart = -1;
    int dirtyEnd = -1;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const QVector<QTextLayout::FormatRange> overlay = overlayOf(block);
        if (overlay == block.layout()->formats())
            continue;
        block.layout()->setFormats(overlay);
        if (dirtyStart < 0)
            dirtyStart = block.position();
        dirtyEnd = block.position() + block.length();
    }
    if (dirtyStart >= 0)
        document()->markContentsDirty(dirtyStart, dirtyEnd - dirtyStart);
}

QVector<QTextLayout::FormatRange> TextArea::overlayOf(const QTextBlock &block) const
{
    QVector<QTextLayout::FormatRange> overlay;
    DocumentFontTable &table = m_content->rawFontTable();
    forEachFragment(block, [&](const QTextFragment &fragment) {
        const QString family = familyOf(fragment.charFormat());
        const bool isSubstituted = table.isSubstituted(family);
        const QString drawn = isSubstituted ? fallbackOf(fragment.charFormat(), table) : family;
        if (isSubstituted)
            table.showWith(family, drawn);
        QTextCharFormat format = drawnFormat(drawn);
        if (!isSubstituted && !format.hasProperty(QTextFormat::FontStyleName))
            return;
        if (isSubstituted && m_content->missFontTint().isValid())
            format.setBackground(m_content->missFontTint());
        overlay.append({fragment.position() - block.position(), fragment.length(), format});
    });

    const int start = qMax(m_previewed.selectionStart() - block.position(), 0);
    const int end = qMin(m_previewed.selectionEnd() - block.position(), block.length());
    if (m_previewed.hasSelection() && start < end)
        overlay.append({start, end - start, drawnFormat(m_previewFamily)});
    return overlay;
}

void TextArea::onContentsChange(int position, int /*removed*/, int added)
{
    if (m_restyling)
        return;
    restyle(position, position + added);
    // Bullets lie outside the text that Qt repaints.
    update();
    emit edited();
}

void TextArea::recordUndoStep()
{
    // Qt also signals when an edit block ends that has added nothing.
    const int before = std::exchange(m_undoSteps, document()->availableUndoSteps());
    if (m_undoSteps > before)
        m_content->undoStack()->push(new UndoStep(this, before, m_undoSteps));
}

void TextArea::moveInHistory(int steps)
{
    m_undoSteps = steps;
    while (document()->availableUndoSteps() > steps && document()->isUndoAvailable())
        document()->undo();
    while (document()->availableUndoSteps() < steps && document()->isRedoAvailable())
        document()->redo();
}

void TextArea::setColors(const QColor &fill, const QColor &border)
{
    m_fill = fill;
    m_border = border;
    update();
    emit edited();
}

void TextArea::setHeight(qreal height)
{
    prepareGeometryChange();
    m_size.setHeight(height);
}

qreal TextArea::lineTop(int position) const
{
    const QTextBlock block = document()->findBlock(qMin(position, document()->characterCount() - 1));
    const qreal top = document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return line.isValid() ? top + line.y() : top;
}

QPointF TextArea::caretPoint() const
{
    const QTextCursor caret = textCursor();
    const qreal left = document()->documentLayout()->blockBoundingRect(caret.block()).left();
    const QTextLine line = caret.block().layout()->lineForTextPosition(caret.positionInBlock());
    return {line.isValid() ? left + line.cursorToX(caret.positionInBlock()) : left,
            lineTop(caret.position())};
}

QPainterPath TextArea::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextArea::paintFill(QPainter *painter) const
{
    const qreal inset = m_border.isValid() ? kBorderWidth / 2 : 0;
    QPainterPath box;
    box.addRoundedRect(boundingRect() - (QMarginsF() + inset), kShapeRadius, kShapeRadius);
    if (m_fill.isValid())
        painter->fillPath(box, m_fill);
    if (m_border.isValid())
        painter->strokePath(box, QPen(m_border, kBorderWidth));
}

void TextArea::paintText(QPainter *painter, const QRectF &clip) const
{
    paintFill(painter);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, QColor(kInk));
    document()->documentLayout()->draw(painter, context);
    bullets::paint(painter, document(), clip);
}

void TextArea::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    paintFill(painter);
    QStyleOptionGraphicsItem unframed = *option;
    unframed.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QGraphicsTextItem::paint(painter, &unframed, widget);
    bullets::paint(painter, document(), option->exposedRect);

    if (m_role == Shape && (m_content->currentArea() == this || document()->isEmpty())) {
        painter->setPen(QPen(QColor(kShapeFrame), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(boundingRect().adjusted(1, 1, -1, -1), kShapeRadius, kShapeRadius);
    }
}

bool TextArea::sceneEvent(QEvent *event)
{
    // These keys are left to the window's actions: Qt's own would copy a protected text in the clear.
    if (event->type() == QEvent::ShortcutOverride && isClipboardKey(static_cast<QKeyEvent *>(event)))
        return false;

    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const bool handled = QGraphicsTextItem::sceneEvent(event);
    if (event->type() == QEvent::FocusIn)
        emit focused();
    if (anchor != textCursor().anchor() || position != textCursor().position())
        emit cursorChanged();
    return handled;
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo))
        m_content->undoStack()->undo();
    else if (event->matches(QKeySequence::Redo))
        m_content->undoStack()->redo();
    else
        QGraphicsTextItem::keyPressEvent(event);
}

void TextArea::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // The menu is the window's: Qt's own would undo behind the back of the document's history.
    event->ignore();
}
