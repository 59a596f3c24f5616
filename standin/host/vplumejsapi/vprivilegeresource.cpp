#include "foundation/host/vplumejsapi/vprivilegeresource.h"

#include <QCoreApplication>
#include <QHash>

QString VPrivilegeResource::getCommonText(const QString &key)
{
    static const QHash<QString, const char *> texts = {
        {"free", QT_TRANSLATE_NOOP("VPrivilegeResource", "Free")},
        {"vip", QT_TRANSLATE_NOOP("VPrivilegeResource", "For members")},
        {"business", QT_TRANSLATE_NOOP("VPrivilegeResource", "Licensed for commercial use")},
    };
    return texts.contains(key) ? QCoreApplication::translate("VPrivilegeResource", texts.value(key))
                               : QString();
}
