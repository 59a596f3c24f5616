#pragma once

#include "support/journey/ui.h"

#include <QStringList>

#include <functional>

// What a journey does: real pointer and key events, sent through the X server. Each function returns when
// the application has handled its events.
namespace user {

// A point of the screen: the centre of a widget, a gallery row or a global rectangle, or a global point.
struct Spot
{
    Spot(QWidget *widget);
    // At a point of the widget.
    Spot(QWidget *widget, const QPoint &position);
    Spot(const ui::Row &row);
    Spot(const QRect &rect) : point(rect.center()) {}
    Spot(const QPoint &position) : point(position) {}

    QPoint point;
};

void hover(const Spot &spot);
// Two clicks never add up to a double click.
void click(const Spot &spot);
void rightClick(const Spot &spot);
void drag(const Spot &from, const Spot &to);
// Presses the left button on the spot, does `whileHeld`, and releases the button where the pointer is then.
void hold(const Spot &spot, const std::function<void()> &whileHeld);
// Turns the wheel; positive notches scroll down.
void scroll(const Spot &spot, int notches);

// Such as "Return", "Down" or "Ctrl+A".
void press(const QString &keys);
// Characters beyond ASCII arrive as from an input method.
void type(const QString &text);

// Clicks through the current main window's menus, such as {"View", "Dark Skin"}.
void chooseMenu(const QStringList &path);
// Clicks the tab with that text, in the ribbon, above the documents or in a dialog.
void chooseTab(const QString &text);

} // namespace user
