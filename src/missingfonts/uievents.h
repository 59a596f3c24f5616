#pragma once

#include "foundation/host/nuolite/vplumeorbclienteventer.h"

// Tells every open page of the add-on.
inline void pushUiEvent(const QString &name, const QVariantMap &params = {})
{
    plume::web2::VPlumeOrbClientEventer::instance()->onOrbPushUIEvent(name, params);
}
