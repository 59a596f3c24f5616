#include "foundation/host/vrt/vcmc.h"

#include "host/vrt/hostconfig.h"

namespace config = standin::remoteconfig;

bool vrt::vcmc::support(const QString &feature)
{
    return boolValue(config::kFeatures, feature);
}

QString vrt::vcmc::value(const QString &group, const QString &key)
{
    return config::value(group, key).toString();
}

bool vrt::vcmc::boolValue(const QString &group, const QString &key, bool defaultValue)
{
    return config::value(group, key, defaultValue).toBool();
}

bool vrt::ventrycontrol::isEntryNeedHide(const QString &entry)
{
    return vcmc::boolValue(config::kHiddenEntries, entry);
}
