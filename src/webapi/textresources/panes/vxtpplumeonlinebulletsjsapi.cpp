/*
 * Adapts the text page's script object to bullets: files are found by resource name, and applied
 * by the bullet code instead of the store core.
 */
#include "webapi/textresources/panes/vxtpplumeonlinebulletsjsapi.h"

#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "foundation/identifiers.h"
#include "webapi/textresources/bullets/picturebullet.h"

QString VxTpPlumeOnlineBulletsJSapi::resourceFilePath(const TextResourceArgs &resource) const
{
    // Skips the direct base class, which would name the file after the url.
    return VPlumeTextJsApi::resourceFilePath(resource);
}

void VxTpPlumeOnlineBulletsJSapi::getEntranceVLM(VxWebViewJSContext &context)
{
    static const QHash<QString, QString> sourceByTab{{"CT_Home", "begin"}, {"CT_TextTool", "texttool"}};
    // Set before the base call, which turns this data into the answer. "CT_Home" gives "begin"; an
    // unlisted tab gives an empty string.
    vlmData()->extra["pay_source"] = sourceByTab.value(currentRibbonTabName(this), "");
    vlmData()->entry_id = generateUniqueId();
    VxTpPlumeTextJsApi::getEntranceVLM(context);
}

int VxTpPlumeOnlineBulletsJSapi::applyResourceFile(const TextResourceArgs &resource)
{
    const int code = applyBulletResource(resource, resourceFilePath(resource));
    // The application is refreshed only after code 0.
    if (VxApplication *application = VxApplication::instance(); application && code == 0)
        application->refresh();
    return code;
}

QString VxTpPlumeOnlineBulletsJSapi::moduleTag() const
{
    return "bullet";
}
