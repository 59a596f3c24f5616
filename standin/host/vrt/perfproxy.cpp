#include "foundation/host/vrt/perfproxy.h"

#include "foundation/host/nuolite/vxloggerlite.h"
#include "host/vrt/hostconfig.h"

PerfProxy::PerfProxy(const QString &name) : m_name(name)
{
    if (standin::remoteconfig::value(standin::remoteconfig::kHost, "Trace").toBool())
        m_timer.start();
}

PerfProxy::~PerfProxy()
{
    if (m_timer.isValid())
        VxLoggerLite::writeInfo("trace", QString("%1: %2 ms").arg(m_name).arg(m_timer.elapsed()));
}
