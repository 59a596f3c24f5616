#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QDialog;
class QJsonObject;
class QWidget;

namespace standin {

// Who is signed in. The state lies in the profile, so all applications on one profile share it.
// GUI thread only.
class Session : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString id;
        QString name;
    };

    // Lives as long as the application object.
    static Session *instance();
    ~Session() override;

    // The demo accounts.
    static QList<Account> accounts();

    bool isSignedIn() const;
    bool hasEverSignedIn() const;
    Account account() const; // Empty while nobody is signed in.
    QString cookie() const;  // A secret.

    // Asks the font service for a token. `done` is called once, after changed().
    void signIn(const QString &accountId, std::function<void(bool ok)> done = {});
    void signOut();

    // Opens the window-modal list of accounts, or raises the one that is open. `onSignedIn` is called once
    // the dialog has gone, and only after a success.
    QDialog *showSignInDialog(QWidget *parent, std::function<void()> onSignedIn = {});

signals:
    // Somebody signed in or out, here or in another application.
    void changed();

private:
    explicit Session(QObject *parent);
    bool store(const QJsonObject &state);
    void reload();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace standin
