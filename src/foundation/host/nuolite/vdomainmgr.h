#pragma once

#include <QString>

// Maps the key of a service, such as "plumeapiorb", to its base address.
class VDomainMgr
{
public:
    static VDomainMgr *instance();

    // Without a trailing slash; empty for an unknown key.
    QString getDomainUrl(const QString &key) const;
};
