/*
 * Connects the bullets page's script calls to the application. A chosen bullet is resolved to its
 * file path and passed to applyBulletResource, whose code becomes the answer, while a request for
 * the task pane leaves as a signal.
 */
#include "webapi/textresources/bullets/vonlinebulletjsapi.h"

#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/identifiers.h"
#include "webapi/textresources/bullets/picturebullet.h"

QWidget *VOnlineBulletJsApi::widgetParent()
{
    return currentMainWindow();
}

QString VOnlineBulletJsApi::getModuleName() const
{
    return "plume_bullet";
}

void VOnlineBulletJsApi::openOnlineBullet(VxWebViewJSContext &)
{
    emit openOnlineBulletTaskPane();
}

void VOnlineBulletJsApi::getEntranceVLM(VxWebViewJSContext &context)
{
    // Renewed before the base class answers, so that the reply carries the new id.
    vlmData()->entry_id = generateUniqueId();
    VPlumeTextJsApi::getEntranceVLM(context);
}

int VOnlineBulletJsApi::applyResourceFile(const TextResourceArgs &resource)
{
    return applyBulletResource(resource, resourceFilePath(resource));
}

QString VOnlineBulletJsApi::moduleTag() const
{
    return "bullet";
}
