/*
 * Carries out a page's request to insert an online resource. The public insertOnlineResource()
 * checks the arguments and either goes straight on or starts a download group; both paths meet in
 * finishResourceDownload(). From there the protected overload applies the resource through the
 * store core, tells the page, emits the success signal and reports the usage.
 */
#include "webapi/textresources/panes/vxtpplumetextjsapi.h"

#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vplumeresapply/ivplumeresapply.h"
#include "foundation/hostservices.h"
#include "foundation/network/webpages.h"
#include "webapi/pageanswer.h"
#include "webapi/textresources/panes/applyrequest.h"

namespace {

constexpr int kFontsMissing = -1;

} // namespace

QString VxTpPlumeTextJsApi::skinFilePath() const
{
    return plumeTextWebResourcePath() + "/skin.vuip";
}

QString VxTpPlumeTextJsApi::getModuleName() const
{
    return "tp_plumetext";
}

QString VxTpPlumeTextJsApi::resourceFilePath(const TextResourceArgs &resource) const
{
    return resourceFilePathOf(resource.resType, resource.id, resource.url);
}

void VxTpPlumeTextJsApi::insertOnlineResource(VxWebViewJSContext &context)
{
    VPlumeTextResInfo resource;
    if (!parseResourceArgs(context, resource))
        return;
    // A font resource has no file of its own, so only its font list counts and the url is not
    // checked.
    const bool hasFile = !isFontResource(resource.resType);
    if (hasFile && resourceFilePath(resource).isEmpty()) {
        setCallFailed(context, "invalid input key url");
        return;
    }
    // The digest is compared here, so a cached file whose content differs from the page's md5 is
    // downloaded again.
    if (hasFile ? isResourceReady(resource, true) : areResourceFontsPresent(resource)) {
        finishResourceDownload(resource);
        return;
    }

    // The lambda holds its own copy of the resource, as the local one is gone when the downloads
    // end.
    const TaskGroup group =
        createDownloadGroup(resource, [this, resource] { finishResourceDownload(resource); });
    addResourceFontSubTasks(group, resource);
    if (hasFile)
        addResourceFileSubTask(group, resource);
    group->start();
    setCallSucceeded(context);
    // This answers only that the download was started; the outcome reaches the page later as a
    // push.
    setResult(context, resourceKey(resource));
}

void VxTpPlumeTextJsApi::finishResourceDownload(const VPlumeTextResInfo &resource)
{
    reportDownloadSuccess(resource);
    insertOnlineResource(buildApplyRequest(*this, resource));
}

void VxTpPlumeTextJsApi::insertOnlineResource(const ResourceInfo &request)
{
    // NoService remains the result unless a core is there to replace it.
    ApplyResultInfo result{request.type, request.id, request.extInfo, IVPlumeResApply::NoService, {}};
    if (IVPlumeCore *core = getPlumeCore()) {
        result.errorCode =
            core->applyResource({{"type", request.type},
                                 {"extInfo", request.extInfo},
                                 {"MainWindowRelatedObject", QVariant::fromValue<QObject *>(this)}});
    }
    publishMsg(plume::FunctionError(result.errorCode), {});
    publishApplyResult(result);

    if (result.errorCode == IVPlumeResApply::Ok) {
        // The page already has its result, so changing errorCode to -1 below affects only the
        // usage report.
        emit sigInsertResourceSuccess();
        // The style is on the text, so only the usage event hears of a font that is missing after all.
        if (!areResourceFontsPresent(request.extInfo[kTextResInfoKey].value<VPlumeTextResInfo>())) {
            result.errorCode = kFontsMissing;
            result.errMsg = "fonts download error";
        }
    }
    dataReportVLM(request, result, "plume_infeature_use");
}

void VxTpPlumeTextJsApi::publishApplyResult(const ApplyResultInfo &result)
{
    push("onPublishApplyResult", {{"resType", result.type},
                                  {"status", result.errorCode == IVPlumeResApply::Ok},
                                  {"errorCode", result.errorCode},
                                  {"id", result.id},
                                  {"name", result.extInfo["name"].toString()}});
}
