/*
 * Turns a downloaded text resource into the request that the store core applies. The resource type
 * selects a set of parameters, which may draw on the page for the file path, on the font
 * controller for font details and on the current selection for the scope. The description and the
 * complete resource record are then added, whatever the type.
 */
#include "webapi/textresources/panes/applyrequest.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostservices.h"

namespace {

bool appliesToWholeShape()
{
    const VxApplication *application = VxApplication::instance();
    IVPlumeTextService *text = application ? getPlumeTextService() : nullptr;
    // Without an application or a text service the answer is false, so applyToShape is then false
    // too.
    return text && text->canApplyToShape(text->selection(application->currentMainWindow()));
}

QVariantMap fontApplyParams(const VPlumeTextResInfo &resource)
{
    if (resource.fonts.isEmpty())
        return {};
    const VOlFontDownloadInfo &listed = resource.fonts.first();
    const VOlFontController *controller = VOlFontController::instance();
    VOlFontFontData font = controller ? controller->getFontDataById(listed.fontId) : VOlFontFontData();
    // An id of 0 or less means that the controller does not know the font. The name and id from
    // the resource's own list then stand in, so the request still identifies the font.
    if (font.m_fontID <= 0) {
        font.m_fontName = listed.fontName;
        font.m_fontID = listed.fontId;
    }
    return {{"fontInfo", font.toFontInfoMap()}, {"bCheckTextSel", true}};
}

QVariantMap textBoxApplyParams(const VPlumeTextResInfo &resource, const QString &path)
{
    return {{"resTLPath", path},
            {"resourcePath", path},
            {"applyToShape", appliesToWholeShape()},
            {"applyOnlyBorder", resource.args["applyOnlyBorder"].toBool()}};
}

QVariantMap wordArtApplyParams(const VPlumeTextResInfo &resource, const QString &path)
{
    // The same path goes out under two keys; text boxes do likewise, but with "resTLPath" as the
    // first.
    QVariantMap params{{"resZipPath", path},
                       {"resourcePath", path},
                       {"applyToShape", appliesToWholeShape()},
                       {"applyOnlyStyle", resource.args["applyOnlyStyle"].toBool()}};
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller || resource.fonts.isEmpty())
        return params;
    const VOlFontFontData font = controller->getFontDataByName(resource.fonts.first().fontName);
    if (font.m_fontID > 0)
        params["fontInfo"] = font.toFontInfoMap();
    return params;
}

QVariantMap applyParams(const VPlumeTextJsApi &page, const VPlumeTextResInfo &resource)
{
    // Font types are tested first; the others must match their names exactly. An unknown type
    // gives an empty map, not an error, so its request carries only the description as a
    // parameter.
    if (VPlumeTextJsApi::isFontResource(resource.resType))
        return fontApplyParams(resource);
    if (resource.resType == "bullet")
        return {{"resourcePath", page.resourceFilePath(resource)}};
    if (resource.resType == "textbox")
        return textBoxApplyParams(resource, page.resourceFilePath(resource));
    if (resource.resType == "wordart")
        return wordArtApplyParams(resource, page.resourceFilePath(resource));
    return {};
}

} // namespace

ResourceInfo buildApplyRequest(const VPlumeTextJsApi &page, const VPlumeTextResInfo &resource)
{
    QVariantMap params = applyParams(page, resource);
    params["shapeDescription"] = resource.description;

    ResourceInfo request{resource.resType, resource.id, resource.args};
    // The map is copied into the request here, so every parameter must be set before this line.
    request.extInfo["resInfo"] = params;
    request.extInfo[kTextResInfoKey] = QVariant::fromValue(resource);
    return request;
}
