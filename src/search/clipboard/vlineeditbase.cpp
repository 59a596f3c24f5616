/*
 * Fetches clipboard text through the decrypting proxy and finds the menu's Paste action, both for
 * the VLineEditBase template.
 */
#include "search/clipboard/vlineeditbase.h"

#include "search/clipboard/nuomimedataproxy.h"

std::optional<QString> pastableText()
{
    const QMimeData *data = proxiedClipboardMimeData(nullptr, true);
    if (!data)
        return QString();
    if (IsNeedDisablePaste(true, nullptr) && data->hasFormat(kSecuredDocumentFormat))
        return std::nullopt;
    return data->text();
}

QAction *securedPasteAction(const QMenu *menu)
{
    const QString label = QLineEdit::tr("&Paste", "VLineEditBase");
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.crbegin(), actions.crend(), [&label](const QAction *action) {
        // Qt may append the shortcut to the label, so equality would miss it.
        return action->text().contains(label);
    });
    if (paste == actions.crend())
        return nullptr;
    if (IsEnableCopySecurity() && proxiedClipboardMimeData(nullptr, true)->hasText())
        (*paste)->setEnabled(true);
    return *paste;
}
