#include "foundation/host/nuolite/vcommonhttpaccess.h"

#include "host/session/httpcall.h"

#include <QPointer>
#include <QTimer>

namespace nuolite {

struct VCommonHttpAccess::Private
{
    QPointer<QNetworkReply> reply;
    QTimer timer;
    int timeoutMs = 0;
    bool started = false;
    bool finished = false;
    bool timedOut = false;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

VCommonHttpAccess::VCommonHttpAccess(QNetworkReply *reply, int timeoutMs, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->reply = reply;
    d->timeoutMs = timeoutMs;
    d->timer.setSingleShot(true);
}

VCommonHttpAccess::~VCommonHttpAccess()
{
    if (!d->reply)
        return;
    d->reply->disconnect(this);
    standin::abortReply(d->reply);
    d->reply->deleteLater();
}

void VCommonHttpAccess::go()
{
    if (std::exchange(d->started, true))
        return;

    const auto finish = [this] {
        if (std::exchange(d->finished, true))
            return;
        d->timer.stop();
        if (!d->reply) {
            d->error = QNetworkReply::UnknownNetworkError;
        } else if (d->reply->isFinished()) {
            d->error = d->reply->error();
            d->body = d->reply->isOpen() ? d->reply->readAll() : QByteArray();
        } else {
            d->timedOut = true;
            d->error = QNetworkReply::TimeoutError;
            standin::abortReply(d->reply);
        }
        emit done(this);
    };
    connect(&d->timer, &QTimer::timeout, this, finish);
    const bool running = d->reply && !d->reply->isFinished();
    if (running)
        connect(d->reply, &QNetworkReply::finished, this, finish);
    d->timer.start(running ? d->timeoutMs : 0);
}

bool VCommonHttpAccess::isTimeout() const
{
    return d->timedOut;
}

QByteArray VCommonHttpAccess::rawResult() const
{
    return d->body;
}

QNetworkReply::NetworkError VCommonHttpAccess::errorCode() const
{
    return d->error;
}

} // namespace nuolite
