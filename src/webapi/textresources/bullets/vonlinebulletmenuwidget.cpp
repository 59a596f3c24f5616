/*
 * Hosts the bullets page in a drop-down and links its script object to the window around it.
 * createJsApi wires two signals of that object: one shows the page once it reports that it is
 * initialised, the other turns a request for the task pane into a feature call on the main window.
 * Closing goes outwards instead, as an event sent from the widget's parent.
 */
#include "webapi/textresources/bullets/vonlinebulletmenuwidget.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vshellevents.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/vcommonevent.h"
#include "webapi/textresources/bullets/vonlinebulletjsapi.h"

VOnlineBulletMenuWidget::VOnlineBulletMenuWidget(QWidget *parent)
    : VPlumeWebWidget(parent, kPageName, DropDown)
{}

void VOnlineBulletMenuWidget::closeWindow(CloseReason)
{
    VCommonEvent event(VCommonEvent::ClosePopup);
    sendPropagatedEvent(parent(), &event, false);
}

void VOnlineBulletMenuWidget::onOpenOnlineBulletTaskPane()
{
    VxMainWindow *window = relatedMainWindow(this);
    // A missing window, core or feature service ends the request silently.
    IVPlumeCore *core = window ? getPlumeCore() : nullptr;
    IVPlumeFeatureService *features = core ? core->featureService() : nullptr;
    if (!features)
        return;
    features->setAutoPopEnabled(false);
    features->openFeature(window, {{"pluginName", kModuleName},
                                   {"command", "PlumeTpFeature"},
                                   {"targetid", "TpPlumeOnlineBullet"},
                                   {"func", "plume_beautify"},
                                   {"second_func", "bullet"},
                                   {"first_entry", "object"},
                                   {"second_entry", ""},
                                   {"autoPop", false}});
}

void VOnlineBulletMenuWidget::showEvent(QShowEvent *event)
{
    // A quiet widget appears without the page being told; the base handler below runs in both
    // cases.
    if (!isQuiet())
        callbackToJS("notifyDisplay", {}, true);
    VPlumeWebWidget::showEvent(event);
}

nuolite::VxCommonJsApi *VOnlineBulletMenuWidget::createJsApi()
{
    auto *api = new VOnlineBulletJsApi(container(), this);
    connect(api, &VOnlineBulletJsApi::webPageInitialed, this, &VOnlineBulletMenuWidget::showWebWidget);
    connect(api, &VOnlineBulletJsApi::openOnlineBulletTaskPane, this,
            &VOnlineBulletMenuWidget::onOpenOnlineBulletTaskPane);
    // The object gets the widget's own record, not one of its own. Values that the command sets on
    // the widget therefore reach the script side, and an entry_id renewed there is seen here too.
    api->setVlmData(vlmData());
    return api;
}

QWidget *VOnlineBulletMenuWidget::createWaitingWidget()
{
    return VPluginLoadWidget::createPluginLoadWidget(this, {}, 0.0, false);
}

void VOnlineBulletMenuWidget::initWebView()
{
    VPlumeWebWidget::initWebView();
    updateUserInfoCookie();
}
