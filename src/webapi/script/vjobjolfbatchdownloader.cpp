#include "webapi/script/vjobjolfbatchdownloader.h"

#include "webapi/script/scriptcall.h"
#include "webapi/script/vjobjolfbatchdownloaderhandle.h"

namespace {

constexpr char kClassName[] = "VJObjOlFBatchDownloader";
constexpr char kNoObject[] = "thisObj is inValid";

enum StartArgument : quint32 { FontIds, QueueFlag, OnFinished, OnFontFinished, OnFontProgress };

bool isArray(const VJSVariant &variant)
{
    return baseTypeOf(variant) == VT_SAFEARRAY || (variant.type() & VT_ARRAY);
}

QStringList nonEmptyTexts(const QVariantList &entries)
{
    QStringList texts;
    for (const QVariant &entry : entries)
        texts << entry.toString();
    texts.removeAll(QString());
    return texts;
}

void connectCallbacks(VOlfBatchDownloader *queue, const VJSCallContext &context,
                      const VJSArguments &arguments)
{
    const auto isCallback = [&arguments](quint32 index) {
        return isArgumentGiven(arguments, index) && isObjectVariant(arguments[index]);
    };
    auto *handle = new VJObjOlfBatchDownloaderHandle(queue, context);
    if (isCallback(OnFinished))
        handle->setFinishedCallback(arguments[OnFinished]);
    if (isCallback(OnFontFinished))
        handle->setFontFinishedCallback(arguments[OnFontFinished]);
    if (isCallback(OnFontProgress))
        handle->setFontProgressCallback(arguments[OnFontProgress]);
}

} // namespace

VJObjOlFBatchDownloader::~VJObjOlFBatchDownloader()
{
    delete m_queue;
}

void VJObjOlFBatchDownloader::registerMembers(IVJSRegistry &registry, VJSMemberTable &table)
{
    const VJSArgumentInfo ids{VT_SAFEARRAY, VJSArgumentMode::Required};
    const VJSArgumentInfo flag{VT_BOOL, VJSArgumentMode::Required};
    const VJSArgumentInfo callback{VT_UNKNOWN, VJSArgumentMode::Callback};
    const VJSMember members[] = {
        {"start", VJSMemberKind::Method, VT_ENGINE_OBJECT, start, {ids, flag, callback, callback, callback}},
        {"pause", VJSMemberKind::Method, VT_ENGINE_OBJECT, pause, {}},
        {"cancel", VJSMemberKind::Method, VT_ENGINE_OBJECT, cancel, {}},
    };
    for (const VJSMember &member : members)
        registry.registerMember(table, member);
}

HRESULT VJObjOlFBatchDownloader::start(IJSExtentionObject *self, const VJSCallContext &context,
                                       const VJSArguments &arguments, VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    auto *object = static_cast<VJObjOlFBatchDownloader *>(self);
    if (!object)
        return answer.refuse(kNoObject);
    if (object->isRunning())
        return answer.refuse("Downloader in running");
    if (arguments.count <= QueueFlag)
        return answer.refuse("arguments must be at least two");
    if (!isArray(arguments[FontIds]) || baseTypeOf(arguments[QueueFlag]) != VT_BOOL)
        return answer.refuse("Invalid arguments");
    const QVariantList ids = valueOf(arguments[FontIds]).toList();
    if (ids.isEmpty())
        return answer.refuse("Font ID list is empty");

    auto *queue = new VOlfBatchDownloader(nullptr, nonEmptyTexts(ids), arguments[QueueFlag].toBool());
    object->replaceQueue(queue);
    if (arguments.count > OnFinished)
        connectCallbacks(queue, context, arguments);
    queue->start();
    return answer.succeed();
}

HRESULT VJObjOlFBatchDownloader::pause(IJSExtentionObject *self, const VJSCallContext &, const VJSArguments &,
                                       VJSVariant &result)
{
    return steer(self, {kClassName, __func__, result}, &VOlfBatchDownloader::pause);
}

HRESULT VJObjOlFBatchDownloader::cancel(IJSExtentionObject *self, const VJSCallContext &,
                                        const VJSArguments &, VJSVariant &result)
{
    return steer(self, {kClassName, __func__, result}, &VOlfBatchDownloader::cancel);
}

HRESULT VJObjOlFBatchDownloader::steer(IJSExtentionObject *self, const ScriptAnswer &answer,
                                       void (VOlfBatchDownloader::*operation)())
{
    const auto *object = static_cast<VJObjOlFBatchDownloader *>(self);
    if (!object)
        return answer.refuse(kNoObject);
    if (!object->isRunning())
        return answer.refuse("Downloader not running");
    (object->m_queue.data()->*operation)();
    return answer.succeed();
}

bool VJObjOlFBatchDownloader::isRunning() const
{
    return m_queue && !m_queue->hasEnded();
}

void VJObjOlFBatchDownloader::replaceQueue(VOlfBatchDownloader *queue)
{
    // Not at once: a page may start anew from inside a callback of the old queue.
    if (m_queue)
        m_queue->deleteLater();
    m_queue = queue;
    setNativeObject(queue);
}
