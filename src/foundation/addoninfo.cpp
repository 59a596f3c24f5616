#include "foundation/addoninfo.h"

#include "foundation/platform/modulepath.h"

const void *addonAddress()
{
    return reinterpret_cast<const void *>(&addonAddress);
}

QString getModuleVersion(const void *address)
{
    // A shared object carries no version record, so only the add-on's own version is known.
    if (platform::inSameModule(address, addonAddress()))
        return QStringLiteral(GLYPHORA_VERSION ".0");
    return QStringLiteral("0.0.0.0");
}
