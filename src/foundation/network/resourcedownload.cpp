/*
 * Passes a download request to the host's service after a round trip through a variant map and
 * JSON text, or reports NoService when there is no such service. It also formats a failure record
 * as one line of text.
 */
#include "foundation/network/resourcedownload.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/hostservices.h"

#include <QTimer>

QString dispatchResourceRequest(const ResDownloadRequest &request,
                                IVPlumeResNetwork::SuccessCallback onSuccess,
                                IVPlumeResNetwork::ProgressCallback onProgress,
                                IVPlumeResNetwork::FailureCallback onFailure)
{
    if (IVPlumeResNetwork *service = getPlumeResNetwork()) {
        // By way of JSON, so that the request's free-form maps reach the host as plain data.
        const QString json = JsonHelper::variantMapSerialize(request.toVariantMap());
        return service->requestResource(ResDownloadRequest::fromJson(json), std::move(onSuccess),
                                        std::move(onProgress), std::move(onFailure));
    }
    if (onFailure) {
        DownloadFailInfo failure;
        failure.errorCode = DownloadFailInfo::NoService;
        // The zero delay lets the caller receive the empty id before the failure arrives. The
        // lambda holds copies, since the arguments are gone by then, and the calling thread needs
        // an event loop for it to run.
        QTimer::singleShot(0, [onFailure, failure] { onFailure({}, failure); });
    }
    return {};
}

QString DownloadFailInfo::toString() const
{
    // One arg call fills all the places in a single pass, so a "%20" within the URL is not taken
    // for a placeholder, as it could be with chained calls.
    return QStringLiteral("errorCode: %1, httpStatusCode: %2, description: %3, url : %4, bMd5Err %5, "
                          "bUnzipErr %6, errorMsg: %7, content: %8")
        .arg(QString::number(errorCode), QString::number(httpStatusCode), description, url,
             QString::number(bMd5Err), QString::number(bUnzipErr), errorMsg, QString::fromUtf8(content));
}
