#include "foundation/host/nuolite/vpluginmanager.h"

#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QPointer>

#include <atomic>
#include <map>

namespace {

class InstalledPlugin final : public VPlugin
{
public:
    explicit InstalledPlugin(const QString &library) : m_library(library) {}

    bool load(int, int) override
    {
        if (m_state != Loaded)
            m_state = QLibrary(m_library).load() ? Loaded : Failed;
        return m_state == Loaded;
    }

    State state() const override { return m_state; }
    QString localPath() const override { return QFileInfo(m_library).path(); }

private:
    QString m_library;
    std::atomic<State> m_state{NotLoaded};
};

} // namespace

struct VPluginManager::Private
{
    QMutex mutex;
    std::map<QString, InstalledPlugin> byLibrary;
    QHash<QString, QPointer<QObject>> objects;
};

VPluginManager::VPluginManager() : d(std::make_unique<Private>()) {}

VPluginManager::~VPluginManager() = default;

VPluginManager *VPluginManager::getInstance()
{
    // Never destroyed: plug-ins unregister from the destructors of their own statics.
    static auto *const manager = new VPluginManager;
    return manager;
}

bool VPluginManager::loaded() const
{
    return true;
}

VPlugin *VPluginManager::getPlugin(const QString &name)
{
    const QString library = getPluginPath(name) + '/' + vrt::getLibFileName(name);
    if (!QFileInfo::exists(library))
        return nullptr;
    const QMutexLocker lock(&d->mutex);
    return &d->byLibrary.try_emplace(library, library).first->second;
}

QString VPluginManager::getPluginPath(const QString &name) const
{
    return vrt::pluginconfig::getPluginPath(name);
}

QString VPluginManager::getPluginResourcePath(const QString &name) const
{
    return getPluginPath(name);
}

void VPluginManager::registerPluginInstanceObject(const QString &name, QObject *object)
{
    const QMutexLocker lock(&d->mutex);
    d->objects.insert(name, object);
}

void VPluginManager::unRegisterPluginInstanceObject(const QString &name)
{
    const QMutexLocker lock(&d->mutex);
    d->objects.remove(name);
}

QObject *VPluginManager::getPluginInstanceObject(const QString &name) const
{
    const QMutexLocker lock(&d->mutex);
    return d->objects.value(name);
}
