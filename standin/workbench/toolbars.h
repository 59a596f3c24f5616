#pragma once

class VMiniToolBarPopupWidget;

namespace workbench {

class DocumentWindow;

// Fills the window's ribbon with the tabs of the running application.
void buildRibbon(DocumentWindow *window);

// The font controls that a right click in the document brings up.
VMiniToolBarPopupWidget *createMiniToolBar(DocumentWindow *window);

} // namespace workbench
