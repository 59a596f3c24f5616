/*
 * Holds the page calls shared by the text resource pages: inserting and checking resources, font
 * lookups, recent files and hover previews. Resource calls go through parseResourceArgs(), which
 * reports bad arguments itself, and then isResourceReady(). Subclasses change the behaviour
 * through resourceFilePath(), applyResourceFile() and moduleTag(), which the shared methods call.
 */
#include "webapi/textresources/vplumetextjsapi.h"

#include "controller/fontapply.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumebase/ivplumebase.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/identifiers.h"
#include "foundation/network/webpages.h"
#include "foundation/shapes.h"
#include "webapi/pageanswer.h"

#include <QFile>
#include <QJsonArray>

namespace {

// Used both when the file or a font is missing and when a class has no way to apply a file.
constexpr int kNotApplied = -1;
constexpr int kDefaultRecentFileCount = 10;

// The fonts are installed for the resource's sake, so none is applied to the selection.
QList<VOlFontDownloadInfo> fontOrdersOf(const QVariantMap &args, QObject *caller)
{
    QList<VOlFontDownloadInfo> orders;
    for (const QVariant &element : args["fontInfos"].toList()) {
        VOlFontDownloadInfo order;
        QString ignored;
        // An entry that cannot be parsed is left out without failing the whole call.
        if (!parseFontDownloadInfo(element.toMap(), order, ignored))
            continue;
        order.applyAfterInstall = false;
        // Every order gets the same key, taken from the call's "vlmInfo"; it is empty if the page
        // sent none.
        order.downloadKey = args["vlmInfo"].toMap().value("download_key").toString();
        order.caller = caller;
        orders.append(order);
    }
    return orders;
}

QVariantList recentFilesOfThisApp(int maxCount)
{
    // A missing application or history gives an empty list, which the page receives as "[]".
    VFileHistory *history = VxApplication::instance() ? VxApplication::instance()->fileHistory() : nullptr;
    if (!history)
        return {};
    history->prepare(VFileHistory::RecentDocuments);
    QVariantList files;
    for (const VFileHistoryEntry &entry : history->entries(VFileHistory::RecentDocuments, maxCount)) {
        // The history can hold entries of other applications, so the result may be shorter than
        // maxCount.
        if (entry.appName != vrt::appName())
            continue;
        // The time is divided by 1000 with the remainder dropped: 5999 becomes 5.
        files.append(QVariantMap{{"name", entry.name}, {"time", qint32(entry.time / 1000)}});
        if (files.size() >= maxCount)
            break;
    }
    return files;
}

} // namespace

VPlumeTextJsApi::VPlumeTextJsApi(VxWebViewContainer *container, QWidget *parent)
    : VPlumeJsApi(container, parent)
{
    // Registered so that Qt can copy the struct in queued calls and find it by name.
    qRegisterMetaType<VPlumeTextResInfo>("VPlumeTextResInfo");
}

QString VPlumeTextJsApi::skinFilePath() const
{
    return glyphoraWebResourcePath() + "/skin.rava";
}

QString VPlumeTextJsApi::resourceFilePath(const TextResourceArgs &resource) const
{
    // Named after the resource's name. Because this is virtual, isResourceReady() looks for the
    // file wherever the subclass puts it.
    return resourceFilePathOf(resource.resType, resource.id, resource.name);
}

int VPlumeTextJsApi::applyResourceFile(const TextResourceArgs &)
{
    // A subclass that can apply files overrides this and returns 0 for success; any other code
    // makes insertResource() report a failure.
    return kNotApplied;
}

QString VPlumeTextJsApi::moduleTag() const
{
    return {};
}

// On false the error is already set on the context, so callers simply return. The first failing
// test decides the message, and resource has been overwritten even then, though without fonts.
bool VPlumeTextJsApi::parseResourceArgs(VxWebViewJSContext &context, TextResourceArgs &resource)
{
    const QVariantMap args = parseContextArgs(context);
    resource = {args["resType"].toString(),
                args["id"].toString(),
                args["url"].toString(),
                args["md5"].toString(),
                args["name"].toString(),
                args["description"].toString(),
                {},
                args};
    if (resource.resType.isEmpty())
        setCallFailed(context, "empty input key resType");
    else if (resource.name.isEmpty())
        setCallFailed(context, "empty input key name");
    else if (resource.id.isEmpty())
        setCallFailed(context, "empty input key id");
    else if (!isSafeResourceLocation(resource.resType, resource.id, resource.name))
        setCallFailed(context, "invalid input key resType, id or name");
    else {
        // Built only for accepted arguments, with this object as the caller of each font order.
        resource.fonts = fontOrdersOf(args, this);
        return true;
    }
    return false;
}

// Ready means that the file exists and all its fonts are present. The digest is compared only on
// request, and exactly, so the page's md5 has to be in the same letter case as the computed one.
bool VPlumeTextJsApi::isResourceReady(const TextResourceArgs &resource, bool checkMd5) const
{
    const QString path = resourceFilePath(resource);
    if (!QFile::exists(path))
        return false;
    QString digest;
    if (checkMd5 && fileMd5Hex(path, digest) && digest != resource.md5)
        return false;
    return areResourceFontsPresent(resource);
}

void VPlumeTextJsApi::push(const QString &name, const QVariantMap &data)
{
    callbackToJS(name, formatResult(data), true);
}

QVariantMap VPlumeTextJsApi::resourceKey(const TextResourceArgs &resource)
{
    // Repeated in the answers so that the page can match each one to its resource.
    return {{"resType", resource.resType}, {"id", resource.id}};
}

void VPlumeTextJsApi::getEntranceVLM(VxWebViewJSContext &context)
{
    setResult(context, vlmDataToMap(*vlmData()));
}

void VPlumeTextJsApi::insertResource(VxWebViewJSContext &context)
{
    TextResourceArgs resource;
    if (!parseResourceArgs(context, resource))
        return;
    const bool present = isResourceReady(resource, false);
    // A missing file or font skips the apply step and gives -1. The message then tells "not valid"
    // from an apply that was tried and failed, while "errorCode" carries the code in both cases.
    const int code = present ? applyResourceFile(resource) : kNotApplied;
    if (code == 0)
        setCallSucceeded(context);
    else
        setCallFailed(context, present ? "resource file insert error" : "resource file not valid");
    QVariantMap answer = resourceKey(resource);
    answer["errorCode"] = code;
    setResult(context, answer);
}

void VPlumeTextJsApi::isResourceExist(VxWebViewJSContext &context)
{
    TextResourceArgs resource;
    if (!parseResourceArgs(context, resource))
        return;
    QVariantMap answer = resourceKey(resource);
    // "exist" is false for a present file if one of its fonts is missing; the content is not
    // compared.
    answer["exist"] = isResourceReady(resource, false);
    setCallSucceeded(context);
    setResult(context, answer);
}

void VPlumeTextJsApi::getFzShapeDescription(VxWebViewJSContext &context)
{
    const QString resType = parseContextArgs(context)["resType"].toString();
    if (resType.isEmpty()) {
        setCallFailed(context, "empty input key resType");
        return;
    }
    setCallSucceeded(context);
    setResult(context, QVariantMap{{"description", shapeDescriptionValue(resType)}});
}

void VPlumeTextJsApi::isFontInstalled(VxWebViewJSContext &context)
{
    setResult(context,
              QVariantMap{{"install", isHostOnlineFont(parseContextArgs(context)["fontName"].toString())}});
}

void VPlumeTextJsApi::searchFontInstalled(VxWebViewJSContext &context)
{
    const QJsonArray fonts = localFontListJson(parseContextArgs(context)["keyword"].toString());
    // "total" is the number of fonts returned for this keyword, not of all installed fonts.
    setResult(context, QVariantMap{{"data", fonts.toVariantList()}, {"total", fonts.size()}});
}

void VPlumeTextJsApi::getRecommendedFiles(VxWebViewJSContext &context)
{
    // The default of 10 applies only if the key is absent.
    const int maxCount = parseContextArgs(context).value("maxCount", kDefaultRecentFileCount).toInt();
    const QVariantList files = recentFilesOfThisApp(maxCount);
    const QString text = files.isEmpty() ? "[]" : JsonHelper::convertVariantToString(files);
    QVariantMap answer;
    if (IVPlumeBase *base = getPlumeBase())
        base->encrypt(text, answer);
    // Computed over the plain text, not the encrypted form, and added after encrypt() has filled
    // the answer. Without the base service the answer holds this digest alone.
    answer["md5"] = md5Hex(text).toUpper();
    setResult(context, answer);
}

void VPlumeTextJsApi::textBoxIsHorizon(VxWebViewJSContext &context)
{
    IVPlumeTextService *text = getPlumeTextService();
    // The service is tested first, so without it the result is false and no window is looked up.
    setResult(context, QVariantMap{{"result", text && text->isTextBoxHorizontal(relatedMainWindow(this))}});
}

void VPlumeTextJsApi::showHoverPreview(VxWebViewJSContext &context)
{
    // The preview gets the class's own tag, "bullet" for the bullets page, whatever type the page
    // sent. Hiding does the same, so both calls carry the same type.
    VxWebViewJSContext tagged = contextWithResType(context, moduleTag());
    VPlumeJsApi::showHoverPreview(tagged);
}

void VPlumeTextJsApi::hideHoverPreview(VxWebViewJSContext &context)
{
    VxWebViewJSContext tagged = contextWithResType(context, moduleTag());
    VPlumeJsApi::hideHoverPreview(tagged);
}

// Builds a new context and leaves the given one unchanged. With the tag "bullet", the parameters
// {"id": "7", "resType": "x"} become {"id": "7", "resType": "bullet"}. Method and callback are
// carried over, so that the new context still names the page's own callback.
VxWebViewJSContext VPlumeTextJsApi::contextWithResType(const VxWebViewJSContext &context, const QString &tag)
{
    QVariantMap params = parseContextArgs(context);
    params["resType"] = tag;
    return VxWebViewJSContext(JsonHelper::variantMapSerialize(
        {{"params", params}, {"method", context.method()}, {"callback", context.callback()}}));
}
