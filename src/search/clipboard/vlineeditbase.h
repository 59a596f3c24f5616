#pragma once

#include "foundation/host/nuolite/vlitestyle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <optional>

// The text that may be pasted from the suite's clipboard, decrypted; nothing where the host forbids it.
std::optional<QString> pastableText();
// The Paste of a line edit's standard menu, enabled for protected text too. Null when the menu has none.
QAction *securedPasteAction(const QMenu *menu);

// One of the host's line editors, made to paste what was copied from a protected document.
template <typename Editor>
class VLineEditBase : public Editor
{
public:
    using Editor::Editor;

    void paste()
    {
        const std::optional<QString> text = this->isReadOnly() ? std::nullopt : pastableText();
        if (text && (!text->isEmpty() || this->hasSelectedText()))
            this->insert(*text);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Paste))
            paste();
        else
            Editor::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu *menu = this->createStandardContextMenu();
        if (!menu)
            return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        VLiteStyle::stylizePopup(menu, this->style());
        adaptContextMenu(menu);
        menu->popup(event->globalPos());
    }

private:
    void adaptContextMenu(QMenu *menu)
    {
        QAction *action = securedPasteAction(menu);
        if (!action)
            return;
        // The edit's own paste knows of neither the encryption nor the ban.
        action->disconnect(this->lineEdit());
        QObject::connect(action, &QAction::triggered, this, &VLineEditBase::paste);
    }
};
