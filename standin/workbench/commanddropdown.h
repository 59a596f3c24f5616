#pragma once

class QWidget;
class VCommand;

namespace workbench {

// Shows the command's extended widget in a popup below the opener. The command's property "popupSize" is the
// size for content that has none of its own.
void dropDown(VCommand *command, QWidget *opener);

} // namespace workbench
