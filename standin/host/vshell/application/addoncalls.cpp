#include "host/vshell/application/addoncalls.h"

#include "foundation/host/nuolite/vpluginmanager.h"

#include <QMetaMethod>

namespace addon {

QObject *bridge()
{
    return VPluginManager::getInstance()->getPluginInstanceObject("VOlFontController");
}

int methodIndex(const QObject *object, const char *name, int argumentCount)
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    for (int index = meta ? meta->methodCount() - 1 : -1; index >= 0; --index) {
        const QMetaMethod method = meta->method(index);
        if (method.parameterCount() == argumentCount && method.name() == name)
            return index;
    }
    return -1;
}

} // namespace addon
