#pragma once

namespace workbench {

class DocumentWindow;

// Fills the window's menu bar. The add-on's commands must have been created.
void buildMenus(DocumentWindow *window);

} // namespace workbench
