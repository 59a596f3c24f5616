#pragma once

class QMenu;
class QWidget;

namespace workbench {

// Adds "Sign In" and "Sign Out", of which one at a time is enabled.
void addAccountActions(QMenu *menu, QWidget *window);

// Shows who is signed in. A click signs in, or offers to sign out.
QWidget *createAccountButton(QWidget *window);

} // namespace workbench
