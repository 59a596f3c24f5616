/*
 * Makes one set of editing actions for a window, to be shared by its menus and bars. A triggered
 * action asks the window for its active document at that moment and edits it. In the other
 * direction, follow() sets the enabled and checked states from the document whenever the window
 * announces a change. It uses setChecked(), which does not emit triggered(), so following a
 * document never edits it.
 */
#include "workbench/editactions.h"

#include "host/documents/document.h"
#include "workbench/chrome.h"
#include "workbench/documentwindow.h"

#include <QAction>
#include <QUndoStack>

namespace workbench {

EditActions *EditActions::of(DocumentWindow *window)
{
    // The window's child list is the only record of the set, so the constructor must make the
    // window its parent, or each call would build another.
    auto *actions = window->findChild<EditActions *>(QString(), Qt::FindDirectChildrenOnly);
    return actions ? actions : new EditActions(window);
}

EditActions::EditActions(DocumentWindow *window) : QObject(window)
{
    undo = add("Undo", tr("&Undo"), QKeySequence::Undo, [](Document *shown) { shown->undoStack()->undo(); });
    redo = add("Redo", tr("&Redo"), QKeySequence::Redo, [](Document *shown) { shown->undoStack()->redo(); });
    cut = add("Cut", tr("Cu&t"), QKeySequence::Cut, &Document::cut);
    copy = add("Copy", tr("&Copy"), QKeySequence::Copy, &Document::copy);
    paste = add("Paste", tr("&Paste"), QKeySequence::Paste, &Document::paste);
    selectAll = add("SelectAll", tr("Select &All"), QKeySequence::SelectAll, &Document::selectAll);
    bold = addStyle("Bold", tr("&Bold"), QKeySequence::Bold, QTextFormat::FontWeight, int(QFont::Bold),
                    int(QFont::Normal));
    italic = addStyle("Italic", tr("&Italic"), QKeySequence::Italic, QTextFormat::FontItalic, true, false);
    underline =
        addStyle("Underline", tr("&Underline"), QKeySequence::Underline, QTextFormat::TextUnderlineStyle,
                 int(QTextCharFormat::SingleUnderline), int(QTextCharFormat::NoUnderline));

    for (QAction *action : {undo, redo, bold, italic, underline}) {
        // The object name picks the icon, "Undo" giving "undo_vd", and addStyle() finds its action
        // by it, so a new name affects both.
        action->setIcon(chrome::icon(action->objectName().toLower() + "_vd"));
        action->setIconVisibleInMenu(false);
    }
    // Queued, because the undo stack moves only after the change that it causes has been announced.
    connect(
        window, &DocumentWindow::documentStateChanged, this,
        [this] {
            // Once the window's own destructor has run, its children still exist but the cast
            // gives null, and a late call does nothing.
            if (auto *owner = qobject_cast<DocumentWindow *>(parent()))
                follow(owner->document());
        },
        Qt::QueuedConnection);
}

QAction *EditActions::add(const QString &name, const QString &text, QKeySequence::StandardKey key,
                          const Edit &edit)
{
    auto *window = static_cast<DocumentWindow *>(parent());
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(key);
    connect(action, &QAction::triggered, window, [window, edit] {
        if (Document *document = window->document())
            edit(document);
    });
    return action;
}

QAction *EditActions::addStyle(const QString &name, const QString &text, QKeySequence::StandardKey key,
                               int property, const QVariant &on, const QVariant &off)
{
    QAction *action = add(name, text, key, [=](Document *document) {
        QTextCharFormat format;
        // A checkable action has already toggled when triggered() arrives, so the checked state is
        // the wanted one: a click on an unchecked Bold applies the "on" value. The action is
        // looked up by name because add() has not returned it yet when this function is made.
        format.setProperty(property, findChild<QAction *>(name)->isChecked() ? on : off);
        document->mergeFormat(format);
        // Reads the state back at once, so the button shows what the document took and not merely
        // the click.
        follow(document);
    });
    action->setCheckable(true);
    return action;
}

void EditActions::follow(Document *document)
{
    for (QAction *action : {cut, copy, paste, selectAll, bold, italic, underline})
        action->setEnabled(document);
    undo->setEnabled(document && document->undoStack()->canUndo());
    redo->setEnabled(document && document->undoStack()->canRedo());

    const QTextCharFormat format = document ? document->currentFormat() : QTextCharFormat();
    // Demi-bold text counts as bold, medium does not. Without a document, the default format
    // clears all three checks.
    bold->setChecked(format.fontWeight() > QFont::Medium);
    italic->setChecked(format.fontItalic());
    underline->setChecked(format.fontUnderline());
}

} // namespace workbench
