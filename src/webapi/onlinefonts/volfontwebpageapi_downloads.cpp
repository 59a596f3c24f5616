// A page's downloads and replacements, and the pushes that tell it how they go.

#include "webapi/onlinefonts/volfontwebpageapi.h"

#include "controller/download/volfontdownloader.h"
#include "controller/download/volfontdownloadermgr.h"
#include "controller/volfontcontroller.h"
#include "foundation/hostobjects.h"
#include "webapi/pageanswer.h"

namespace {

constexpr int kNoProgress = -1;

VOlFontDownloaderMgr *downloadManager()
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? controller->downloaderMgr() : nullptr;
}

qint64 idOf(const VxWebViewJSContext &context)
{
    return VOlFontWebpageApi::parseContextArgs(context)["id"].toLongLong();
}

QString outcomeText(bool ok)
{
    return ok ? "ok" : "err";
}

} // namespace

void VOlFontWebpageApi::followController()
{
    using Api = VOlFontWebpageApi;
    using Manager = VOlFontDownloaderMgr;
    const Manager *manager = downloadManager();
    if (!manager)
        return;
    connect(manager, &Manager::downloadFontFinished, this, &Api::onDownloadFontFinished);
    connect(manager, &Manager::downloadFontProgressUpdate, this, &Api::onDownloadFontProgressUpdate);
    connect(manager, &Manager::downloadFontStarted, this, &Api::onDownloadFontStarted);
    connect(manager, &Manager::downloadFontPaused, this, &Api::onDownloadFontPaused);
    connect(manager, &Manager::downloadFontResumed, this, &Api::onDownloadFontResumed);
    connect(manager, &Manager::downloadFontStopped, this, &Api::onDownloadFontStopped);
    connect(manager, &Manager::installFont, this, &Api::onInstallFont);
    connect(VOlFontController::instance(), &VOlFontController::replaceFont, this, &Api::onReplaceFont);
}

bool VOlFontWebpageApi::orderDownload(VxWebViewJSContext &context, bool applyToSelection)
{
    VOlFontDownloadInfo order;
    if (QString error; !parseFontDownloadInfo(parseContextArgs(context), order, error)) {
        setCallFailed(context, error);
        return false;
    }
    order.from = property(kEntranceProperty).toString();
    order.caller = this;
    order.applyAfterInstall = applyToSelection;

    VOlFontDownloaderMgr *manager = downloadManager();
    if (!manager || !manager->startDownload(order)) {
        setCallFailed(context, "download not started");
        return false;
    }
    if (VOlFontDownloader *downloader = manager->downloader(order.fontId)) {
        downloader->setProperty(kDropMenuProperty, property(kDropMenuProperty));
        // A download that somebody else cancels ends without a signal from the manager.
        connect(downloader, &VOlFontDownloader::retired, this,
                [this, id = order.fontId, name = order.fontName] {
                    m_progress.remove(qint32(id));
                    m_replaceRequests.remove(name);
                });
    }
    m_progress.insert(qint32(order.fontId), kNoProgress);
    setCallSucceeded(context);
    return true;
}

void VOlFontWebpageApi::downloadOnlineFont(VxWebViewJSContext &context)
{
    orderDownload(context, true);
}

void VOlFontWebpageApi::downloadAndReplaceOnlineFont(VxWebViewJSContext &context)
{
    // The font is meant for the text that it replaces, not for whatever happens to be selected.
    if (!orderDownload(context, false))
        return;
    const QVariantMap args = parseContextArgs(context);
    const QString fontName = args["fontName"].toString();
    m_replaceRequests.insert(fontName,
                             {args["replaceFontName"].toString(), fontName, activeDocumentOf(this)});
}

void VOlFontWebpageApi::cancelDownload(VxWebViewJSContext &context)
{
    const qint64 id = idOf(context);
    if (id < 0) {
        context.result()["errorMsg"] = "input json invalid. no Id.";
        return;
    }
    m_progress.remove(qint32(id));
    if (VOlFontDownloaderMgr *manager = downloadManager())
        manager->removeDownloader(id);
}

// Downloads cannot be paused, but pages ask all the same.
void VOlFontWebpageApi::pauseDownload(VxWebViewJSContext &) {}

void VOlFontWebpageApi::resumeDownload(VxWebViewJSContext &context)
{
    const auto id = qint32(idOf(context));
    if (const int percent = m_progress.value(id, kNoProgress); percent >= 0)
        push("progressChanged", {{"id", id}, {"percent", percent}});
}

void VOlFontWebpageApi::getDownloadProgress(VxWebViewJSContext &context)
{
    context.result()["result"] = m_progress.value(qint32(idOf(context)), kNoProgress);
}

void VOlFontWebpageApi::getDownloadCount(VxWebViewJSContext &context)
{
    context.result()["result"] = m_progress.size();
}

void VOlFontWebpageApi::replaceFont(VxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString newName = args["displayInfo"].toString();
    const QString oldName = args["replaceFont"].toString();
    if (newName.isEmpty())
        context.result()[nuolite::g_str_errormsg] = "input json invalid. no displayInfo.";
    else if (oldName.isEmpty())
        context.result()[nuolite::g_str_errormsg] = "input json invalid. no replaceFont.";
    else
        replaceOrReportFailure(oldName, newName, activeDocumentOf(this));
}

// A success comes back through the controller's signal.
void VOlFontWebpageApi::replaceOrReportFailure(const QString &oldName, const QString &newName,
                                               IVDocument *document)
{
    VOlFontController *controller = VOlFontController::instance();
    if (controller && !controller->replaceFontInDoc(oldName, newName, document))
        pushReplaceResult(false, oldName, newName);
}

void VOlFontWebpageApi::pushReplaceResult(bool ok, const QString &oldName, const QString &newName)
{
    push("executeResult", {{"func", "replaceFont"},
                           {"fontName", newName},
                           {"replaceFont", oldName},
                           {"result", outcomeText(ok)}});
}

void VOlFontWebpageApi::onDownloadFontStarted(qint64 id)
{
    push("downloadStarted", {{"id", id}});
}

void VOlFontWebpageApi::onDownloadFontPaused(qint64 id)
{
    push("downloadPaused", {{"id", id}});
}

void VOlFontWebpageApi::onDownloadFontResumed(qint64 id)
{
    push("downloadResumed", {{"id", id}});
}

void VOlFontWebpageApi::onDownloadFontStopped(qint64 id)
{
    push("downloadStopped", {{"id", id}});
}

void VOlFontWebpageApi::onDownloadFontProgressUpdate(qint64 id, int percent)
{
    const auto known = m_progress.find(qint32(id));
    if (known != m_progress.end() && std::exchange(*known, percent) == percent)
        return;
    push("progressChanged", {{"id", id}, {"percent", percent}});
}

void VOlFontWebpageApi::onDownloadFontFinished(qint64 id, int errorCode, const QString &message)
{
    push(errorCode == 0 ? "downloadFinished" : "downloadFailed",
         {{"id", id}, {"erroMsg", message}, {"erroCode", errorCode}});
    m_progress.remove(qint32(id));
}

void VOlFontWebpageApi::onInstallFont(bool ok, const QString &fontName)
{
    push("executeResult", {{"func", "installFont"}, {"fontName", fontName}, {"result", outcomeText(ok)}});
    const QList<ReplaceRequest> newestFirst = m_replaceRequests.values(fontName);
    m_replaceRequests.remove(fontName);
    IVDocument *active = ok ? currentDocument() : nullptr;
    for (const ReplaceRequest &request : newestFirst) {
        if (active && request.document == active)
            replaceOrReportFailure(request.fontToReplace, request.onlineFontName, active);
    }
}

void VOlFontWebpageApi::onReplaceFont(IVDocument *document, bool ok, const QString &oldName,
                                      const QString &newName)
{
    if (document == activeDocumentOf(this))
        pushReplaceResult(ok, oldName, newName);
}
