#include "webapi/script/vjobjolfbatchdownloaderhandle.h"

#include "foundation/fonts/fontjson.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vjsapiutil.h"
#include "webapi/script/vjsonvalue.h"

namespace {

VJSVariant resultObject(const IVPlumeFontDownload::Result &result)
{
    const ComPtr<IJSONValue> object = jsonObjectOf({
        {"error", VJSVariant::fromInt(result.code)},
        {"font", VJSVariant::fromString(JsonHelper::convertQJsonToString(fontToJson(result.font)))},
        {"downloadPath", VJSVariant::fromString(result.path)},
    });
    return VJSVariant::fromObject(object.get());
}

} // namespace

VJObjOlfBatchDownloaderHandle::VJObjOlfBatchDownloaderHandle(VOlfBatchDownloader *queue,
                                                             const VJSCallContext &context)
    : QObject(queue)
    , m_queue(queue)
    , m_context(context)
{}

void VJObjOlfBatchDownloaderHandle::setFinishedCallback(const VJSVariant &callback)
{
    m_finished = callback;
    connect(m_queue, &VOlfBatchDownloader::sigSuccess, this, &VJObjOlfBatchDownloaderHandle::onSuccess);
    connect(m_queue, &VOlfBatchDownloader::sigFailed, this, &VJObjOlfBatchDownloaderHandle::onFailed);
    connect(m_queue, &VOlfBatchDownloader::sigCancel, this, &VJObjOlfBatchDownloaderHandle::onCancel);
}

void VJObjOlfBatchDownloaderHandle::setFontFinishedCallback(const VJSVariant &callback)
{
    m_fontFinished = callback;
    connect(m_queue, &VOlfBatchDownloader::sigSingleFinished, this,
            &VJObjOlfBatchDownloaderHandle::onSingleFinished);
}

void VJObjOlfBatchDownloaderHandle::setFontProgressCallback(const VJSVariant &callback)
{
    m_fontProgress = callback;
    connect(m_queue, &VOlfBatchDownloader::sigSingleProgress, this,
            &VJObjOlfBatchDownloaderHandle::onSingleProgress);
}

void VJObjOlfBatchDownloaderHandle::onSingleProgress(const QString &id, int percent)
{
    callPage(m_fontProgress, {VJSVariant::fromString(id), VJSVariant::fromInt(percent)});
}

void VJObjOlfBatchDownloaderHandle::onSingleFinished(const QString &id,
                                                     const IVPlumeFontDownload::Result &result)
{
    callPage(m_fontFinished, {VJSVariant::fromString(id), resultObject(result)});
}

void VJObjOlfBatchDownloaderHandle::onFailed()
{
    endBatch({VJSVariant::fromBool(false)});
}

void VJObjOlfBatchDownloaderHandle::onCancel()
{
    endBatch({VJSVariant::fromBool(true)});
}

void VJObjOlfBatchDownloaderHandle::onSuccess(const QList<IVPlumeFontDownload::Result> &results)
{
    std::vector<VJSVariant> objects;
    std::transform(results.begin(), results.end(), std::back_inserter(objects), resultObject);
    endBatch({VJSVariant::fromBool(true), VJSApiUtil::listToVariant(objects)});
}

void VJObjOlfBatchDownloaderHandle::endBatch(const std::vector<VJSVariant> &arguments)
{
    m_queue->disconnect(this);
    m_queue->deleteLater();
    callPage(m_finished, arguments);
}

void VJObjOlfBatchDownloaderHandle::callPage(const VJSVariant &callback,
                                             const std::vector<VJSVariant> &arguments) const
{
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (IVJSCallService *service = core ? core->callService() : nullptr)
        service->call(m_context, callback, arguments);
}
