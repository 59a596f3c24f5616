#include "foundation/network/replybounds.h"

#include <QNetworkReply>

namespace replybounds {

void abortBeyond(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return;
    // The announced length is known before the body: a reply that brings all of it at once has none of its
    // progress told before it has finished.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received) {
        if (received > maxBytes)
            reply->abort();
    });
}

} // namespace replybounds
