#pragma once

#include <QList>

class VCommand;

namespace workbench {

class DocumentWindow;

// Where the user finds a command of the add-on.
enum class Place {
    FontsMenu,
    // A tab of the task-pane container, and an entry of the Fonts menu.
    TaskPane,
    // A button of a ribbon tab that drops the command's extended widget down.
    HomeTab,
    TextToolsTab,
};

// Makes those commands of the add-on that the factory knows and that suit the running application.
void createAddonCommands(DocumentWindow *window);

QList<VCommand *> addonCommands(const DocumentWindow *window, Place place);

} // namespace workbench
