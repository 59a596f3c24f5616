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
    if (m_running)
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
    QObject::disconnect(m_awaitedSignIn);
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
    const auto resume = [self = ComPtr<FontDownload>(this), code = info.errorCode] {
        if (Session::instance()->isSignedIn())
            self->start();
        else
            self->finish(code, {});
    };
    m_awaitedSignIn = QObject::connect(Session::instance()->showSignInDialog(window), &QDialog::finished,
                                       &FontShelf::instance(), resume);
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
