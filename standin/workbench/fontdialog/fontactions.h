#pragma once

class QMenu;

namespace workbench {

class DocumentWindow;

// The Font dialog, the theme fonts and the font styles.
void addFontActions(QMenu *menu, DocumentWindow *window);
// The Font dialog as other features of a suite open it.
void addFontDialogVariants(QMenu *menu, DocumentWindow *window);

} // namespace workbench
