#include "recent/volrecentfontrecord.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"

#include <QDateTime>

QString machineOrigin()
{
    static const QString origin = "PC_" + VDcInfoCDetail::getHdid();
    return origin;
}

VOlRecentFontRecord::VOlRecentFontRecord()
    : add_time(QDateTime::currentSecsSinceEpoch())
    , update_time(add_time)
    , origin(machineOrigin())
{}

bool VOlRecentFontRecord::hasFontId() const
{
    return font_id > 0;
}

bool VOlRecentFontRecord::inHostOnlineFontList() const
{
    if (m_hostIndex == -1)
        m_hostIndex = VxOnlineFontController::indexOfFont(font_name);
    return m_hostIndex != -1;
}

bool VOlRecentFontRecord::isAvailable() const
{
    return hasFontId() || inHostOnlineFontList();
}

bool VOlRecentFontRecord::openTypeFlag() const
{
    if (hasFontId())
        return false;
    return !inHostOnlineFontList() || VOlFontController::isHostFontFlagSet(m_hostIndex);
}
