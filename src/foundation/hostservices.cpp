#include "foundation/hostservices.h"

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumebase/ivplumepinyinsearch.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/platform/modulepath.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>

namespace {

struct HostLibrary
{
    const char *name;
    const char *loadFailedTag;
    const char *noPluginTag;
    bool logsMissingExport = false;
};

constexpr char kResBaseTag[] = "VPlumeResBaseLib";
constexpr HostLibrary kBase{"vplumebase", "vplumebase", kResBaseTag};
constexpr HostLibrary kCore{"vplumecore", "vplumecore", kResBaseTag};
constexpr HostLibrary kCoreLite{"vplumecorelite", "VPlumeCoreLite", "VPlumeCoreLite"};
constexpr HostLibrary kResApply{"vplumeresapply", "vplumeresapply", kResBaseTag};
constexpr HostLibrary kResNetwork{"vplumeresnetwork", "vplumeresnetwork", kResBaseTag};
constexpr HostLibrary kOrbTemplate{"vplumeorbtemplate", "vplumeorbtemplate", kResBaseTag, true};

void logLoadFailure(const HostLibrary &library, const QString &errorCode, const QString &errorText)
{
    VxLoggerLite::writeInfo(library.loadFailedTag,
                            QStringLiteral("load dll failed %1, %2").arg(errorCode, errorText));
}

// The library stays loaded for the life of the process.
QFunctionPointer loadExport(const HostLibrary &library, const char *exportName)
{
    const QString path = GetModulePath(library.name);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        logLoadFailure(library, {}, QStringLiteral("path not exist %1").arg(path));
        return nullptr;
    }
    QLibrary file(path);
    if (!file.load()) {
        const int error = platform::lastError();
        logLoadFailure(library, QString::number(error), file.errorString() + path);
        return nullptr;
    }
    const QFunctionPointer function = file.resolve(exportName);
    if (!function && library.logsMissingExport)
        logLoadFailure(library, {}, QStringLiteral("Failed to resolve symbol: %1").arg(exportName));
    return function;
}

void loadPlugin(const HostLibrary &library)
{
    VPluginManager *plugins = VPluginManager::getInstance();
    if (!plugins)
        return;
    if (VPlugin *plugin = plugins->getPlugin(library.name))
        plugin->load(0, 1);
    else
        VxLoggerLite::writeInfo(library.noPluginTag,
                                QStringLiteral("no plugin:[%1] configred").arg(library.name));
}

QFunctionPointer resolveExport(const HostLibrary &library, const char *exportName)
{
    const QFunctionPointer function = loadExport(library, exportName);
    loadPlugin(library);
    return function;
}

// One exported function, looked for at every use until it has been found.
template <typename Function>
class HostExport
{
public:
    constexpr HostExport(const HostLibrary &library, const char *name) : m_library(library), m_name(name) {}

    Function get()
    {
        if (m_function.load())
            return m_function;
        const auto function = reinterpret_cast<Function>(resolveExport(m_library, m_name));
        if (function)
            m_function = function;
        return function;
    }

private:
    const HostLibrary &m_library;
    const char *m_name;
    std::atomic<Function> m_function{nullptr};
};

// Each service has one factory, so there is one slot for each instance of this template.
template <typename Service>
Service *serviceFrom(const HostLibrary &library, const char *factoryName)
{
    static HostExport<Service *(*)()> factory(library, factoryName);
    const auto function = factory.get();
    return function ? function() : nullptr;
}

} // namespace

IVPlumeCore *getPlumeCore()
{
    return serviceFrom<IVPlumeCore>(kCore, "GetIVPlumeCore");
}

IVPlumeTextService *getPlumeTextService()
{
    IVPlumeCore *core = getPlumeCore();
    return core ? core->textService() : nullptr;
}

IVPlumeCoreLite *getPlumeCoreLite()
{
    return serviceFrom<IVPlumeCoreLite>(kCoreLite, "GetIVPlumeCoreLite");
}

IVPlumeResApply *getPlumeResApply()
{
    return serviceFrom<IVPlumeResApply>(kResApply, "GetIVPlumeResApply");
}

IVPlumeResNetwork *getPlumeResNetwork()
{
    return serviceFrom<IVPlumeResNetwork>(kResNetwork, "GetIVPlumeResNetwork");
}

IVPlumeNetWork *getPlumeNetWork()
{
    return serviceFrom<IVPlumeNetWork>(kBase, "GetPlumeNetWork");
}

IVPlumeUserInfo *getPlumeUserInfo()
{
    return serviceFrom<IVPlumeUserInfo>(kBase, "GetPlumeUserInfo");
}

IVPlumeBase *getPlumeBase()
{
    return serviceFrom<IVPlumeBase>(kBase, "GetPlumeBase");
}

IVPlumeIpcMessageBroadcast *getPlumeIpcMessageBroadcast()
{
    return serviceFrom<IVPlumeIpcMessageBroadcast>(kBase, "GetPlumeIpcMessageBroadcast");
}

IVPlumeOrbCore *getPlumeOrbCore()
{
    static const auto factory =
        reinterpret_cast<IVPlumeOrbCore *(*)()>(resolveExport(kOrbTemplate, "GetIVPlumeOrbCore"));
    return factory ? factory() : nullptr;
}

HRESULT createPlumeFontService(const QString &moduleName, IVPlumeFontService **service)
{
    static HostExport<CreatePlumeFontServiceFn> factory(kBase, "CreatePlumeFontService");
    const auto create = factory.get();
    return create ? create(moduleName, service) : E_FAIL;
}

HRESULT createPlumePinyinSearch(IVPlumePinyinSearch **search)
{
    static HostExport<CreatePlumePinyinSearchFn> factory(kBase, "CreatePlumePinyinSearch");
    const auto create = factory.get();
    return create ? create(search) : E_FAIL;
}

void resolvePlumeBaseExport(const char *exportName, QFunctionPointer *slot)
{
    if (!*slot)
        *slot = resolveExport(kBase, exportName);
}

QString GetModulePath(const QString &moduleName)
{
    const QString loaded = platform::loadedModulePath(moduleName);
    if (!loaded.isEmpty())
        return loaded;
    return QDir(vpluginconfig::getPluginPath(moduleName, {}))
        .absoluteFilePath(vrt::getLibFileName(moduleName));
}

SREMonitorPostFn resolveMonitorPost()
{
    const QString library = QStringLiteral("vappesstoolbox");
    const QDir folder(vrt::pluginconfig::getPluginPath(library));
    const QString path = folder.absoluteFilePath(vrt::getLibFileName(library));
    return reinterpret_cast<SREMonitorPostFn>(QLibrary::resolve(path, "SREMonitorPost"));
}
