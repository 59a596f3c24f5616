/*
 * Offers signing in and out, as two menu actions and as a button that shows the account's name.
 * Both read their state from the one Session and keep no copy of it. The menu asks for it each
 * time it opens, while the button's text follows the session's change signal.
 */
#include "workbench/accountcontrols.h"

#include "host/session/session.h"
#include "workbench/chrome.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace workbench {

using standin::Session;

void addAccountActions(QMenu *menu, QWidget *window)
{
    Session *session = Session::instance();
    QAction *signIn = menu->addAction(QCoreApplication::translate("Account", "Sign &In…"), window,
                                      [=] { session->showSignInDialog(window); });
    QAction *signOut =
        menu->addAction(QCoreApplication::translate("Account", "Sign &Out"), session, &Session::signOut);
    // The state is read just before the menu shows, so the actions need not follow the session
    // while it is closed.
    QObject::connect(menu, &QMenu::aboutToShow, session, [=] {
        signIn->setEnabled(!session->isSignedIn());
        signOut->setEnabled(session->isSignedIn());
    });
}

QWidget *createAccountButton(QWidget *window)
{
    Session *session = Session::instance();
    QToolButton *button = chrome::createButton(window);
    button->setObjectName("AccountButton");
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(chrome::icon("account_vd"));

    auto *menu = new QMenu(window);
    addAccountActions(menu, window);
    // The menu is opened by hand rather than set on the button, because a signed-out user gets the
    // dialog at once instead of a menu.
    QObject::connect(button, &QToolButton::clicked, session, [=] {
        if (session->isSignedIn())
            menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
        else
            session->showSignInDialog(window);
    });

    const auto follow = [=] {
        button->setText(session->isSignedIn() ? session->account().name
                                              : QCoreApplication::translate("Account", "Sign in"));
    };
    // The button is the context object, so the connection ends with it and the lambda never
    // touches a deleted button.
    QObject::connect(session, &Session::changed, button, follow);
    // The signal reports later changes only, so the first text has to be set here.
    follow();
    return button;
}

} // namespace workbench
