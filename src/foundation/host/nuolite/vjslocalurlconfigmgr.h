#pragma once

#include <QString>

// The folders whose files are served under "/addons/<module>/" of the host's local address.
class IVJSLocalUrlConfigMgr
{
public:
    // Empty for a module that has named none.
    virtual QString localFolder(const QString &moduleName) const = 0;
    virtual void addLocalFolder(const QString &moduleName, const QString &folder) = 0;

protected:
    virtual ~IVJSLocalUrlConfigMgr() = default;
};

namespace nuolite {

IVJSLocalUrlConfigMgr *GetLocalUrlConfigMgr();

} // namespace nuolite
