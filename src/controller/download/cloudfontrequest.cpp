#include "controller/download/cloudfontrequest.h"

namespace {

constexpr int kDownloadTimeoutMs = 120000;

} // namespace

ResDownloadRequest cloudFontRequest(qint64 fontId, const QString &downloadKey)
{
    ResDownloadRequest request;
    request.resourceKey = "cloudfont";
    request.commonArgs.timeout = kDownloadTimeoutMs;
    request.resourceArgs.id = QString::number(fontId);
    request.resourceArgs.downloadKey = downloadKey;
    request.saveArgs.bCheckMd5 = true;
    return request;
}

ResDownloadRequest authorisedFontRequest(qint64 fontId, const QString &downloadKey)
{
    ResDownloadRequest request = cloudFontRequest(fontId, downloadKey);
    request.commonArgs.client_type = "font";
    request.commonArgs.sn = "privilege";
    request.saveArgs.bUnzip = true;
    return request;
}
