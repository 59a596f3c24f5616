#pragma once

#include "host/vshell/gallery/fontcommand.h"

class Document;

namespace workbench {

class DocumentWindow;

// A font command, child of the window, that shows, previews and changes the font of its selection.
FontCommand *createFontCommand(DocumentWindow *window);

// Empty for a document without a theme, and for none.
FontCommand::ThemeFonts themeFontsOf(const Document *document);

} // namespace workbench
