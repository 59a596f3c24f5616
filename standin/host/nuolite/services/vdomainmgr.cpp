#include "foundation/host/nuolite/vdomainmgr.h"

#include "host/vrt/profile.h"

#include <QStringList>

VDomainMgr *VDomainMgr::instance()
{
    static VDomainMgr manager;
    return &manager;
}

QString VDomainMgr::getDomainUrl(const QString &key) const
{
    static const QStringList known{"plumeapiorb", "plumefilesorbcdn", "plumeclientweb", "personallocal",
                                   "trelis",      "privacy",          "padlink"};
    return known.contains(key) ? standin::profile::serviceUrl() : QString();
}
