/*
 * Implements the script functions that list, install and remove fonts, and the one that creates a
 * downloader object for the page. Installing and removing go through the host's font service,
 * fetched anew for each call once the arguments have passed their checks. Downloader differs from
 * the rest in that its result is the object itself and not a status answer.
 */
#include "foundation/fonts/fontlists.h"
#include "foundation/fonts/fontservicedownloads.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/hostobjects.h"
#include "missingfonts/uievents.h"
#include "webapi/script/nativefunctions.h"
#include "webapi/script/scriptcall.h"
#include "webapi/script/vjobjolfbatchdownloader.h"

namespace {

constexpr qint32 kDownloaderObjectType = 1;
constexpr char kNoFontService[] = "Failed to create font service";

} // namespace

HRESULT native::Downloader(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &,
                           VJSVariant &result)
{
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (!core)
        return E_FAIL;
    auto *object = new VJObjOlFBatchDownloader;
    object->setObjectType(kDownloaderObjectType);
    // The registry receives the result variant directly, so the page gets the new object back from
    // the call. When there is no script core, the function returns before an object is created.
    core->registry()->install(object, &result, nullptr);
    return S_OK;
}

HRESULT native::getLocalFontList(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &,
                                 VJSVariant &result)
{
    QStringList names;
    VOlFontVFTWrapper::enumFonts([&names](const VOlFontVFTWrapper::VOlFontEnumData &family) {
        // Only families marked as system fonts are listed. The callback returns true for the
        // skipped ones too, so its return value does not depend on the filter.
        if (family.isSystem)
            names << family.name;
        return true;
    });
    return ScriptAnswer(kClassName, __func__, result).succeedWith({{"localFontList", names}});
}

HRESULT native::installFont(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &arguments,
                            VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    if (arguments.count < 4)
        return answer.refuse("Invalid arguments, docId fontId fontPath needNotify are required");
    const QString fontId = valueOf(arguments[1]).toString();
    const QString fontPath = valueOf(arguments[2]).toString();
    if (fontId.isEmpty() || fontPath.isEmpty())
        return answer.refuse("fontId or fontPath cannot be empty");
    const ComPtr<IVPlumeFontService> service = hostFontService();
    if (!service)
        return answer.refuse(kNoFontService);
    if (FAILED(service->installFont(fontId, fontPath))) {
        // A font file the service would not install is cleaned up before the page hears of the
        // failure.
        removeRefusedDownload(fontId, fontPath);
        return answer.refuse("Failed to install font");
    }

    answer.succeed();
    if (valueOf(arguments[3]).toBool()) {
        QVariantMap news{{"fontId", fontId}};
        // The document matters only for the event. If its id matches no open document, the font
        // stays installed and the event is sent with fontId alone.
        if (IVDocument *document = findDocumentById(valueOf(arguments[0]).toString()))
            news["docId"] = documentIdString(document);
        pushUiEvent("installFont", news);
    }
    return S_OK;
}

HRESULT native::uninstallFont(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &arguments,
                              VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    if (arguments.count < 2)
        return answer.refuse("Invalid arguments, fontId and fontName are required");
    const QString fontId = valueOf(arguments[0]).toString();
    const QString fontName = valueOf(arguments[1]).toString();
    if (fontId.isEmpty() || fontName.isEmpty())
        return answer.refuse("fontId or fontName cannot be empty");
    const ComPtr<IVPlumeFontService> service = hostFontService();
    if (!service)
        return answer.refuse(kNoFontService);
    if (SUCCEEDED(service->uninstallFont(fontId, fontName)))
        return answer.succeed();
    // The font is still removed by name after a failed uninstall, but the page is told of the
    // failure all the same.
    service->removeFontByName(fontName);
    return answer.refuse("Failed to uninstall font");
}
