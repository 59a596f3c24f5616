/*
 * Turns resource requests into Download objects and passes their signals on to the caller's
 * callbacks. requestResource() translates the request into an order, names the download with a
 * fresh id, connects the callbacks and returns the id. The same id comes with every callback and
 * is what cancelRequest() takes.
 */
#include "foundation/host/vplumeresnetwork/ivplumeresnetwork.h"
#include "host/session/download.h"

#include <QCoreApplication>
#include <QUuid>

using standin::Download;

namespace {

Download::Order orderFor(const ResDownloadRequest &request)
{
    const ResSaveArgs &save = request.saveArgs;
    Download::Order order;
    order.isFont = request.resourceKey == "cloudfont";
    order.urls = request.resourceArgs.urls;
    // Only a font order carries an id. Other resources get an empty one, whatever the request
    // says.
    order.fontId = order.isFont ? request.resourceArgs.id : QString();
    order.headers = request.commonArgs.headers;
    order.timeoutMs = request.commonArgs.timeout;
    order.size = request.resourceArgs.resSize;
    // The install path wins when both are given; the save path is used only if the install path is
    // empty.
    order.path = save.installFilePath.isEmpty() ? save.saveFilePath : save.installFilePath;
    // The checksum is handed over only if the caller wants it checked, so a sum in the request has
    // no effect while bCheckMd5 is off.
    order.md5 = save.bCheckMd5 ? request.resourceArgs.md5 : QString();
    order.unzip = save.bUnzip;
    return order;
}

class ResNetwork final : public IVPlumeResNetwork
{
public:
    QString requestResource(const ResDownloadRequest &request, SuccessCallback onSuccess,
                            ProgressCallback onProgress, FailureCallback onFailure) override
    {
        const QString id = QUuid::createUuid().toString(QUuid::Id128);
        // The application is the parent, which keeps the download independent of the caller and is
        // where cancelRequest() searches.
        auto *download = new Download(orderFor(request), QCoreApplication::instance());
        download->setObjectName(id);
        forward(download, &Download::succeeded, id, std::move(onSuccess));
        forward(download, &Download::progressed, id, std::move(onProgress));
        forward(download, &Download::failed, id, std::move(onFailure));
        return id;
    }

    void cancelRequest(const QString &requestId) override
    {
        // Without a name the search would find anybody's download.
        if (requestId.isEmpty())
            return;
        // Only direct children of the application are searched, in line with the parent given
        // above. An id whose download is gone finds nothing, and the call does nothing.
        if (auto *download = qApp->findChild<Download *>(requestId, Qt::FindDirectChildrenOnly))
            download->cancel();
    }

private:
    template <typename Value>
    static void forward(Download *download, void (Download::*signal)(Value), const QString &id,
                        std::function<void(const QString &, Value)> callback)
    {
        // Callers may leave callbacks out, and calling an empty std::function would throw. The
        // lambda holds its own copies of the id and the callback, as it runs after
        // requestResource() has returned.
        if (callback)
            QObject::connect(download, signal, download,
                             [id, callback](Value value) { callback(id, value); });
    }
};

} // namespace

extern "C" IVPlumeResNetwork *GetIVPlumeResNetwork()
{
    static ResNetwork service;
    return &service;
}
