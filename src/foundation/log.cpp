/*
 * Forwards each message to the host's logger, at info or warning level, tagged with kModuleName.
 */
#include "foundation/log.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/vxloggerlite.h"

void logInfo(const QString &message)
{
    VxLoggerLite::writeInfo(kModuleName, message);
}

void logWarning(const QString &message)
{
    VxLoggerLite::writeWarning(kModuleName, message);
}
