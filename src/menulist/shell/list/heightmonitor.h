#pragma once

class QWidget;

// Tells the host's monitoring plug-in, if there is one, about the screens on which the list came out cramped.
// False when the list is tall enough or the monitor is switched off.
bool reportSmallHeight(const QWidget *list, bool firstReport);
