#pragma once

class FontCommand;

namespace workbench {

class DocumentWindow;

// A font command, child of the window, that shows, previews and changes the font of its selection.
FontCommand *createFontCommand(DocumentWindow *window);

} // namespace workbench
