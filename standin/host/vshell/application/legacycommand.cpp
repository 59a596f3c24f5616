#include "foundation/host/vshell/legacycommand.h"

const tagNuoCmdItem *__findNuoCmd(VShellAppsMgr::AppType application, const QString &name)
{
    static const tagNuoCmdItem shapeStyle{"ShapeStyle", 1, 1};
    const bool hasShapes = application != VShellAppsMgr::Pdf;
    return hasShapes && name == shapeStyle.name ? &shapeStyle : nullptr;
}
