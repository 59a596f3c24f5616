#pragma once

#include <functional>

class QObject;
class QWidget;

// Writes to the host's shared stores that nothing on the screen waits for. Each is locked and synced, a few
// milliseconds, so a popup that is being opened holds them back until it has been painted and has stopped
// painting for a moment; from then on they run, one a turn of the event loop. Unheld, a write runs at once.
// Writes always run in the order in which they came, and those still waiting run when the application is
// about to quit. GUI thread only.
namespace storewrites {

void write(std::function<void()> write);

// Holds the writes from now until the widget has been painted and then neither it nor a child has painted
// for a moment, or until it is hidden or dies, whichever comes first. The hold is returned, a child of the
// widget, which ends it when deleted; null when nothing is held.
QObject *holdUntilPainted(QWidget *widget);

// Runs every write that is waiting, held or not.
void flush();

} // namespace storewrites
