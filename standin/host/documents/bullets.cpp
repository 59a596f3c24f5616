/*
 * Puts picture bullets on paragraphs, draws them beside the text, and turns them into a string and
 * back. The writer's list objects and the slide's paragraph format both load a picture with
 * readPicture() first, then apply it to the selection in the current area. It lands as bytes in a
 * property of the block format, which levelOf(), paint() and save() read again. Applying before a
 * picture has been loaded fails.
 */
#include "host/documents/bullets.h"

#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"
#include "host/vrt/files.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextList>

namespace {

constexpr int kPictureProperty = QTextFormat::UserProperty;
constexpr qreal kShareOfLine = 0.8;
constexpr qreal kLargestSide = 28;
constexpr qreal kGapToText = 8;

QByteArray pictureOf(const QTextBlock &block)
{
    return block.blockFormat().property(kPictureProperty).toByteArray();
}

// From 1; 0 outside a list.
int levelOf(const QTextBlock &block)
{
    if (const QTextList *list = block.textList())
        return list->format().indent();
    return pictureOf(block).isEmpty() ? 0 : block.blockFormat().indent();
}

// With a caret alone the end minus one would lie before the start, so the larger of the two is
// taken and the caret's paragraph still counts. A selection from 5 to 12, where a paragraph begins
// at 12, stops at 11.
QVector<QTextBlock> selectedBlocks(const QTextCursor &selection)
{
    // A selection that ends where a paragraph begins does not include it.
    const int last = qMax(selection.selectionStart(), selection.selectionEnd() - 1);
    QVector<QTextBlock> blocks;
    for (QTextBlock block = selection.document()->findBlock(selection.selectionStart());
         block.isValid() && block.position() <= last; block = block.next())
        blocks << block;
    return blocks;
}

void setPicture(const QTextBlock &block, const QByteArray &picture)
{
    QTextBlockFormat format = block.blockFormat();
    // The level is read while the paragraph is still in its list: an item at level 3 keeps indent
    // 3, and plain text, at level 0, gets 1.
    format.setIndent(qMax(1, levelOf(block)));
    // Takes the paragraph out of its QTextList, or Qt would draw that list's own marker as well.
    format.setObjectIndex(-1);
    format.setProperty(kPictureProperty, picture);
    QTextCursor(block).setBlockFormat(format);
}

HRESULT applyToSelection(const DocumentContent *content, const QByteArray &picture)
{
    if (picture.isEmpty() || content->isReadOnly() || !content->currentArea())
        return E_FAIL;
    bullets::apply(content->currentArea()->textCursor(), picture);
    return S_OK;
}

} // namespace

QByteArray bullets::readPicture(const QString &path)
{
    const QByteArray picture = standin::readFile(path);
    return picture.contains("<svg") && QSvgRenderer(picture).isValid() ? picture : QByteArray();
}

void bullets::apply(const QTextCursor &selection, const QByteArray &picture)
{
    // An edit block belongs to the document, not the cursor, so the changes made through
    // setPicture()'s own cursors join this step.
    QTextCursor step = selection;
    step.beginEditBlock();
    for (const QTextBlock &block : selectedBlocks(selection))
        setPicture(block, picture);
    step.endEditBlock();
}

void bullets::paint(QPainter *painter, const QTextDocument *text, const QRectF &clip)
{
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        const QByteArray picture = pictureOf(block);
        if (picture.isEmpty())
            continue;
        // Asked before the lines are counted, because Qt lays text out lazily and this call makes
        // it reach the block.
        const QPointF origin = text->documentLayout()->blockBoundingRect(block).topLeft();
        if (block.layout()->lineCount() == 0)
            continue;
        const QRectF line = block.layout()->lineAt(0).naturalTextRect().translated(origin);
        const qreal side = qMin(line.height() * kShareOfLine, kLargestSide);
        const QRectF place(line.left() - kGapToText - side, line.center().y() - side / 2, side, side);
        if (place.intersects(clip))
            QSvgRenderer(picture).render(painter, place);
    }
}

QString bullets::save(const QTextDocument *text)
{
    QStringList entries;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        // Base64 has neither colons nor spaces, so both separators stay unambiguous. The third
        // paragraph's entry starts with "2:".
        if (const QByteArray picture = pictureOf(block); !picture.isEmpty())
            entries << QString::number(block.blockNumber()) + ':' + picture.toBase64();
    }
    return entries.join(' ');
}

void bullets::restore(QTextDocument *text, const QString &saved)
{
    // Splitting an empty string still yields one entry, which would read as block 0 and indent the
    // first paragraph.
    if (saved.isEmpty())
        return;
    text->setUndoRedoEnabled(false);
    for (const QString &entry : saved.split(' ')) {
        const QTextBlock block = text->findBlockByNumber(entry.section(':', 0, 0).toInt());
        if (block.isValid())
            setPicture(block, QByteArray::fromBase64(entry.section(':', 1).toLatin1()));
    }
    text->setUndoRedoEnabled(true);
}

IVListTemplate *WriterLists::galleryTemplate(int gallery, int number)
{
    return gallery == 1 && number == 1 ? this : nullptr;
}

IVListTemplate *WriterLists::listTemplate()
{
    return levelOf(m_content->currentArea()->textCursor().block()) > 0 ? this : nullptr;
}

HRESULT WriterLists::levelNumber(int *number) const
{
    // Paragraphs at 2 and 2 give 2. Mixed levels, or a paragraph outside a list, give
    // kUndefinedLevel, still with S_OK.
    QSet<int> levels;
    for (const QTextBlock &block : selectedBlocks(m_content->currentArea()->textCursor()))
        levels << levelOf(block);
    *number = levels.size() == 1 && !levels.contains(0) ? *levels.begin() : kUndefinedLevel;
    return S_OK;
}

HRESULT WriterLists::applyListTemplate(IVListTemplate *, const ApplyOptions &)
{
    // Bullets are not counted, so starting a list and continuing one come to the same.
    return applyToSelection(m_content, m_picture);
}

IVListLevel *WriterLists::level(int number)
{
    return number >= 1 ? this : nullptr;
}

HRESULT WriterLists::applyPictureBullet(const QString &path)
{
    // A file that fails also drops the earlier picture, so applying the template fails until a
    // good one is loaded.
    m_picture = bullets::readPicture(path);
    return m_picture.isEmpty() ? E_FAIL : S_OK;
}

HRESULT SlideParagraphFormat::apply(int)
{
    // The level passed in is ignored; setPicture() keeps the paragraph's own.
    return m_type == PictureBullet ? applyToSelection(m_content, m_picture) : E_NOTIMPL;
}
