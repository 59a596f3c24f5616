#include "foundation/host/nuolite/vfonthelper.h"

#include <QFont>

QString VFontHelper::uiFontFamily()
{
    return QFont().family();
}
