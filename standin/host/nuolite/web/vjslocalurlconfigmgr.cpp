#include "foundation/host/nuolite/vjslocalurlconfigmgr.h"

#include <QHash>

namespace {

// The font service serves every add-on's res/ folder unasked, so there is nobody to pass the folders on to.
class LocalUrlConfig : public IVJSLocalUrlConfigMgr
{
    QString localFolder(const QString &moduleName) const override { return m_folders.value(moduleName); }
    void addLocalFolder(const QString &moduleName, const QString &folder) override
    {
        m_folders.insert(moduleName, folder);
    }

    QHash<QString, QString> m_folders;
};

} // namespace

IVJSLocalUrlConfigMgr *nuolite::GetLocalUrlConfigMgr()
{
    static LocalUrlConfig config;
    return &config;
}
