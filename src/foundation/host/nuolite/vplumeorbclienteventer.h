#pragma once

#include <QVariantMap>

namespace plume::web2 {

// Tells every open page of an event, as the push "orbPushUIEvent" with {"action", "params"}.
class VPlumeOrbClientEventer
{
public:
    static VPlumeOrbClientEventer *instance();
    void onOrbPushUIEvent(const QString &action, const QVariantMap &params);
};

} // namespace plume::web2
