#include "foundation/host/nuolite/vplumeorbclienteventer.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/scriptsession.h"

namespace plume::web2 {

VPlumeOrbClientEventer *VPlumeOrbClientEventer::instance()
{
    static VPlumeOrbClientEventer eventer;
    return &eventer;
}

void VPlumeOrbClientEventer::onOrbPushUIEvent(const QString &action, const QVariantMap &params)
{
    const QString text = JsonHelper::variantMapSerialize({{"action", action}, {"params", params}});
    for (const standin::ScriptSession *session : standin::ScriptSession::all()) {
        if (VxWebViewContainer *view = session->view())
            view->sendPush("orbPushUIEvent", text, true);
    }
}

} // namespace plume::web2
