#include "plugins/vplumebase/fontdownload.h"

#include "host/session/session.h"
#include "plugins/vplumebase/fontshelf.h"

#include <QApplication>
#include <QDialog>

using standin::Download;
using standin::Session;

void FontDownload::setProgressCallback(std::function<void(int)> callback)
{
    m_onProgress = std::move(callback);
}

void FontDownload::setFinishedCallback(std::function<void(const Result &)> callback)
{
    m_onFinished = std::move(callback);
}

void FontDownload::start()
{
    if (m_running || m_signInDialog)
        return;
    m_order.asGuest = !Session::instance()->isSignedIn();
    m_running = new Download(m_order, &FontShelf::instance());
    const ComPtr<FontDownload> self(this);
    QObject::connect(m_running, &Download::progressed, m_running, [self](int percent) {
        if (self->m_onProgress)
            self->m_onProgress(percent);
    });
    QObject::connect(m_running, &Download::succeeded, m_running,
                     [self](const DownloadSuccessInfo &info) { self->finish(0, info); });
    QObject::connect(m_running, &Download::failed, m_running,
                     [self](const DownloadFailInfo &info) { self->onFailed(info); });
}

void FontDownload::cancel()
{
    m_signInDialog = nullptr;
    if (Download *running = std::exchange(m_running, nullptr))
        running->cancel();
}

void FontDownload::onFailed(const DownloadFailInfo &info)
{
    constexpr int kNotSignedIn = 401;
    QWidget *window = QApplication::activeWindow();
    if (m_silent || !window || !m_order.asGuest || info.httpStatusCode != kNotSignedIn)
        return finish(info.errorCode, {});
    m_running = nullptr;
    awaitSignIn(window, info.errorCode);
}

void FontDownload::awaitSignIn(QWidget *window, int refusal)
{
    const QDialog *dialog = Session::instance()->showSignInDialog(window);
    m_signInDialog = dialog;
    const auto resume = [self = ComPtr<FontDownload>(this), dialog, refusal] {
        if (self->m_signInDialog != dialog)
            return;
        self->m_signInDialog = nullptr;
        if (Session::instance()->isSignedIn())
            self->start();
        else
            self->finish(refusal, {});
    };
    QObject::connect(dialog, &QDialog::finished, &FontShelf::instance(), resume);
    // A dialog that goes with its window never finishes.
    QObject::connect(dialog, &QObject::destroyed, &FontShelf::instance(), resume, Qt::QueuedConnection);
}

void FontDownload::finish(int code, const DownloadSuccessInfo &info)
{
    m_running = nullptr;
    PlumeFont undescribed;
    undescribed.id = m_id;
    undescribed.isInstalled = false;
    const QJsonArray granted{QJsonObject::fromVariantMap(info.extra)};
    const Result result{code, FontShelf::instance().read(granted).value(0, undescribed), info.savedPath};
    // A copy, because the callback may set another.
    if (const auto callback = m_onFinished)
        callback(result);
}
