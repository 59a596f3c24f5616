// The download of a resource's file and fonts as one operation.

#include "webapi/textresources/vplumetextjsapi.h"

#include "controller/download/volfontdownloader.h"
#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/addoninfo.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/resourcedownload.h"
#include "webapi/pageanswer.h"

namespace {

using SubTask = QPointer<plume::VPlumeSubTaskProgressContext>;

constexpr int kFileTimeoutMs = 120000;

DownloadFailInfo failureOf(int errorCode, const QString &description, const QString &url)
{
    DownloadFailInfo failure;
    failure.errorCode = errorCode;
    failure.description = description;
    failure.url = url;
    return failure;
}

// Follows one font's download on behalf of a sub-task, whose child it is.
class FontSubTask : public QObject
{
public:
    FontSubTask(plume::VPlumeSubTaskProgressContext *context, const VOlFontDownloadInfo &order,
                bool ignoreErrors)
        : QObject(context)
        , m_context(context)
        , m_order(order)
        , m_ignoreErrors(ignoreErrors)
    {}

    void start(const QVariantMap &entrance, const QString &source)
    {
        const VOlFontController *controller = VOlFontController::instance();
        m_manager = controller ? controller->downloaderMgr() : nullptr;
        if (!m_manager) {
            abandon();
            return;
        }
        followManager();
        m_context->setCancelCallback([self = QPointer(this)] {
            if (self && self->m_manager && !self->m_ended)
                self->m_manager->removeDownloader(self->m_order.fontId);
        });
        // A download that is on its way already is joined, and does not start again.
        followDownloader(m_order.fontId);
        const bool accepted = m_order.urls.isEmpty() ? m_manager->downloadFont(m_order.caller, m_order.fontId,
                                                                               false, entrance, source)
                                                     : m_manager->startDownload(m_order);
        if (!accepted)
            abandon();
    }

private:
    void followManager()
    {
        connect(m_manager, &VOlFontDownloaderMgr::downloadFontStarted, this, &FontSubTask::followDownloader);
        connect(m_manager, &VOlFontDownloaderMgr::downloadFontProgressUpdate, this,
                [this](qint64 id, int percent) {
                    if (id == m_order.fontId)
                        m_context->setProgress(percent);
                });
        // Queued, so that the group hears of the end after the manager has retired the downloader, and never
        // inside the manager's own signal.
        connect(
            m_manager, &VOlFontDownloaderMgr::downloadFontFinishedDetail, this,
            [this](qint64 id, bool ok, const DownloadFailInfo &failure) {
                if (id == m_order.fontId)
                    end(ok, failure);
            },
            Qt::QueuedConnection);
    }

    // A downloader that is removed says nothing; it just goes. Its deletion is heard queued, as its end is,
    // or the deletion of one that finished could overtake the news of its end.
    void followDownloader(qint64 id)
    {
        if (VOlFontDownloader *downloader = id == m_order.fontId ? m_manager->downloader(id) : nullptr)
            connect(downloader, &QObject::destroyed, this, &FontSubTask::abandon,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }

    void abandon()
    {
        end(false, failureOf(VOlFontDownloader::Failed, "font download abandoned", m_order.urls.value(0)));
    }

    void end(bool ok, const DownloadFailInfo &failure)
    {
        if (std::exchange(m_ended, true))
            return;
        // Queued, so that the group does not end inside the manager's own signal.
        const auto report = [this, ok, failure] {
            if (ok || m_ignoreErrors)
                m_context->finish();
            else
                m_context->setResult(QVariant::fromValue(failure));
        };
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
    }

    plume::VPlumeSubTaskProgressContext *const m_context;
    const VOlFontDownloadInfo m_order;
    const bool m_ignoreErrors;
    QPointer<VOlFontDownloaderMgr> m_manager;
    bool m_ended = false;
};

ResDownloadRequest fileRequest(const TextResourceArgs &resource, const QString &path)
{
    ResDownloadRequest request;
    request.resourceKey = resource.resType;
    request.commonArgs.plgName = kModuleName;
    request.commonArgs.plgVer = getModuleVersion(addonAddress());
    request.commonArgs.timeout = kFileTimeoutMs;
    request.resourceArgs.id = resource.id;
    request.resourceArgs.md5 = resource.md5;
    request.resourceArgs.urls = QStringList{resource.url};
    // A bullet's picture, or the few settings of a word art or a text box.
    request.resourceArgs.resSize = replybounds::kMaxPictureBytes;
    request.saveArgs.saveFilePath = path;
    request.methodInfo.option = ResMethodInfo::kFileDownloadOption;
    return request;
}

void downloadFile(const SubTask &task, const TextResourceArgs &resource, const QString &path)
{
    const auto onSuccess = [task](const QString &, const DownloadSuccessInfo &) {
        if (task)
            task->finish();
    };
    const auto onProgress = [task](const QString &, int percent) {
        if (task)
            task->setProgress(percent);
    };
    const auto onFailure = [task](const QString &, const DownloadFailInfo &failure) {
        if (task)
            task->setResult(QVariant::fromValue(failure));
    };
    if (path.isEmpty())
        onFailure({}, failureOf(DownloadFailInfo::BadRequest, "invalid resource file name", resource.url));
    else
        dispatchResourceRequest(fileRequest(resource, path), onSuccess, onProgress, onFailure);
}

} // namespace

void VPlumeTextJsApi::downloadResource(VxWebViewJSContext &context)
{
    TextResourceArgs resource;
    if (!parseResourceArgs(context, resource))
        return;
    if (resource.url.isEmpty() || resource.md5.isEmpty()) {
        setCallFailed(context, resource.url.isEmpty() ? "empty input key url" : "empty input key md5");
        return;
    }
    if (isResourceReady(resource, true)) {
        reportDownloadSuccess(resource);
        return;
    }

    const TaskGroup group =
        createDownloadGroup(resource, [this, resource] { reportDownloadSuccess(resource); });
    addResourceFontSubTasks(group, resource);
    addResourceFileSubTask(group, resource);
    group->start();
    setCallSucceeded(context);
    setResult(context, resourceKey(resource));
}

VPlumeTextJsApi::TaskGroup VPlumeTextJsApi::createDownloadGroup(const TextResourceArgs &resource,
                                                                std::function<void()> onFinished)
{
    const QPointer<VPlumeTextJsApi> page = this;
    const auto finished = [page, onFinished = std::move(onFinished)] {
        if (page)
            onFinished();
    };
    const auto failed = [page, resource](const QVariant &result) {
        if (page)
            page->reportDownloadError(resource, result);
    };
    const auto progressed = [page, data = resourceKey(resource)](int percent) mutable {
        data["percent"] = percent;
        if (page)
            page->push("onDownloadProgress", data);
    };
    return new plume::VPlumeTasksProgress(finished, failed, progressed);
}

void VPlumeTextJsApi::addFontDownloadSubTasks(const TaskGroup &group, const QList<VOlFontDownloadInfo> &fonts,
                                              const QVariantMap &entrance, bool ignoreFontErrors,
                                              const QString &source)
{
    for (const VOlFontDownloadInfo &order : fonts) {
        if (!group || isHostOnlineFont(order.fontName))
            continue;
        group->createSubTask([=](const SubTask &task) {
            (new FontSubTask(task, order, ignoreFontErrors))->start(entrance, source);
        });
    }
}

void VPlumeTextJsApi::addResourceFontSubTasks(const TaskGroup &group, const TextResourceArgs &resource)
{
    const QVariantMap entrance =
        isFontResource(resource.resType) ? resource.args["vlmInfo"].toMap() : QVariantMap();
    addFontDownloadSubTasks(group, resource.fonts, entrance, false, {});
}

void VPlumeTextJsApi::addResourceFileSubTask(const TaskGroup &group, const TextResourceArgs &resource) const
{
    if (!group)
        return;
    const QString path = resourceFilePath(resource);
    group->createSubTask([resource, path](const SubTask &task) { downloadFile(task, resource, path); });
}

void VPlumeTextJsApi::reportDownloadSuccess(const TextResourceArgs &resource)
{
    push("onDownloadSuccess", resourceKey(resource));
}

void VPlumeTextJsApi::reportDownloadError(const TextResourceArgs &resource, const QVariant &result)
{
    const auto failure = result.value<DownloadFailInfo>();
    QVariantMap data = resourceKey(resource);
    data["errorCode"] = failure.errorCode;
    data["description"] = failure.description + " url: " + failure.url;
    push("onDownloadError", data);
}
