#pragma once

class QObject;
class QWidget;

// Shows the notice of a font's terms of use, once for each user, and says whether the action that the source
// started may go on. The notice runs an event loop; if the source is deleted meanwhile, the answer is false.
bool showFontsLicenseDlg(QWidget *mainWindow, QObject *source);
