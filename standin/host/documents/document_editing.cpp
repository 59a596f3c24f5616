// What the user does to a document's text: fonts and formats, the selection, the clipboard.

#include "foundation/host/nuo/clipboard.h"
#include "host/documents/documentprivate.h"
#include "host/nuo/clipboard/copysecurity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocumentFragment>

QTextCharFormat Document::currentFormat() const
{
    if (!d->area())
        return {};
    // charFormat() describes the character before the cursor, hence the step of one: for a
    // selection from 5 to 9 the cursor goes to 6 and reports the character at 5.
    QTextCursor cursor = d->cursor();
    // A selection is known by its first character.
    if (cursor.hasSelection())
        cursor.setPosition(cursor.selectionStart() + 1);
    QTextCharFormat format = cursor.charFormat();
    format.merge(TextArea::familyFormat(d->area()->familyOf(format)));
    // The size is 0 where the text sets none of its own; the reader then gets the default size.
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
    // The preview must end first, or it would go on covering the font that is being set.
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
    // Without a selection the merge changes only the format that this copy of the cursor holds for
    // coming text. The area needs the copy back, or the next typed character would lack the
    // format. With a selection, the user's own cursor stays as it was.
    if (!target.hasSelection())
        area->setTextCursor(target);
    // Sent directly, since a format held for coming text edits nothing and the signal for edits is
    // queued.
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

    // An edit block covers one text only; the macro joins those of the body and the shapes.
    undoStack()->beginMacro(tr("Apply font style"));
    for (const TextArea *area : content()->areas()) {
        QTextCursor cursor(area->document());
        cursor.beginEditBlock();
        // Even an empty text has one paragraph, so the body runs at least once. Moving on drops
        // the selection of the paragraph just done, and fails after the last one.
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
    // A font that cannot be used clears the preview, so the text does not stay in the font
    // previewed before.
    if (TextArea *area = d->editableArea())
        area->setPreviewFamily(content()->rawFontTable().canUseFont(family) ? family : QString());
}

void Document::endPreview()
{
    // Asks for the area rather than the editable one, so a preview can end after the document has
    // become read-only.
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
    // An area at (100, 50) with its caret at (20, 30) gives (120, 80).
    return d->area() ? d->area()->pos() + d->area()->caretPoint() : QPointF();
}

int Document::caretPosition() const
{
    // A null cursor reports -1, which becomes 0.
    return qMax(0, d->cursor().position());
}

bool Document::selectText(const QString &text)
{
    for (TextArea *area : content() ? content()->areas() : QList<TextArea *>()) {
        // Each text is searched from its start, with case respected. The first area with a match
        // wins, and a match cannot run from one area into the next.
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
    // Reaches only the current area; the other texts stay unselected.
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
    // Copied first, because removing the text also ends the selection. In a read-only document a
    // cut is just a copy.
    copy();
    if (d->editableArea())
        d->cursor().removeSelectedText();
}

void Document::copy()
{
    // Returning here keeps what the clipboard already holds.
    if (!d->cursor().hasSelection())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(selectedText());
    data->setHtml(d->cursor().selection().toHtml());
    // The sealed data replaces the readable text and HTML instead of joining them.
    if (IsNeedBeEncrypted(this))
        data = standin::copysecurity::seal(*data);
    // The clipboard takes ownership, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void Document::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !d->editableArea())
        return;
    // Owns the unsealed copy until the method ends; `data` only points to it, or to what the
    // clipboard owns.
    const auto unsealed =
        IsNeedBeDecrypted(this, data, false) ? standin::copysecurity::unseal(*data) : nullptr;
    if (unsealed)
        data = unsealed.get();
    // HTML comes first because it carries the formats; plain text is used only without it.
    if (data->hasHtml())
        d->cursor().insertHtml(data->html());
    else if (data->hasText())
        insertText(data->text());
}
