#include "host/session/session.h"

#include "fontservice/accounts.h"
#include "host/session/httpcall.h"
#include "host/session/signindialog.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace standin {
namespace {

constexpr int kSignInTimeoutMs = 10000;

// In a folder of its own, so that it can be watched.
QString sessionFile()
{
    return profile::path("account/session.json");
}

} // namespace

struct Session::Private
{
    QJsonObject state; // "id", "name" and "token"; empty while nobody is signed in.
    QFileSystemWatcher watcher;
    QPointer<SignInDialog> dialog;
};

Session *Session::instance()
{
    static QPointer<Session> session;
    if (!session)
        session = new Session(QCoreApplication::instance());
    return session;
}

Session::Session(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->watcher.addPath(QFileInfo(sessionFile()).path());
    connect(&d->watcher, &QFileSystemWatcher::directoryChanged, this, &Session::reload);
    reload();
}

Session::~Session() = default;

QList<Session::Account> Session::accounts()
{
    QList<Account> result;
    for (const fontservice::Account &account : fontservice::Accounts::all())
        result << Account{account.id, account.name};
    return result;
}

bool Session::isSignedIn() const
{
    return !d->state.value("token").toString().isEmpty();
}

bool Session::hasEverSignedIn() const
{
    return QFileInfo::exists(sessionFile());
}

Session::Account Session::account() const
{
    return isSignedIn() ? Account{d->state.value("id").toString(), d->state.value("name").toString()}
                        : Account{};
}

QString Session::cookie() const
{
    return isSignedIn() ? "sid=" + d->state.value("token").toString() : QString();
}

void Session::signIn(const QString &accountId, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    HttpCall::Request request = HttpCall::post("/account/signin", {{"id", accountId}});
    request.timeoutMs = kSignInTimeoutMs;
    auto *call = new HttpCall(request, this);
    connect(call, &HttpCall::failed, this, [done](const DownloadFailInfo &info) {
        qWarning("The sign-in failed: %s", qPrintable(info.description));
        done(false);
    });
    connect(call, &HttpCall::succeeded, this, [this, done](const QByteArray &reply) {
        const QJsonObject state = HttpCall::dataOf(reply).toObject();
        done(!state["token"].toString().isEmpty() && store(state));
    });
}

void Session::signOut()
{
    if (!isSignedIn())
        return;
    new HttpCall(HttpCall::post("/account/signout", {}), this);
    store({});
}

QDialog *Session::showSignInDialog(QWidget *parent, std::function<void()> onSignedIn)
{
    // A drop-down that stayed open would keep the mouse and the keys from the dialog.
    QWidget *popup = nullptr;
    while ((popup = QApplication::activePopupWidget()) && popup->close()) {
    }

    if (!d->dialog || !d->dialog->isVisible())
        d->dialog = new SignInDialog(parent);
    if (onSignedIn)
        connect(d->dialog, &SignInDialog::completed, this, std::move(onSignedIn));
    d->dialog->open();
    d->dialog->raise();
    d->dialog->activateWindow();
    return d->dialog;
}

bool Session::store(const QJsonObject &state)
{
    const bool stored = replaceFile(sessionFile(), QJsonDocument(state).toJson());
    reload();
    return stored;
}

void Session::reload()
{
    const QJsonObject state = readJsonFile(sessionFile());
    if (std::exchange(d->state, state) != state)
        emit changed();
}

} // namespace standin
