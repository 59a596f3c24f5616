#include "foundation/host/nuolite/vxloggerlite.h"

#include "foundation/host/vrt/vrt.h"
#include "host/nuolite/services/logfile.h"

#include <QDateTime>

namespace {

void write(const QString &level, const QString &tag, QString message)
{
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const QString line =
        QString("%1 %2 %3 [%4] %5").arg(time, vrt::appName(), level, tag, message.replace('\n', "\\n"));
    appendLogLine("glyphora.log", line.toUtf8());
}

} // namespace

void VxLoggerLite::writeInfo(const QString &tag, const QString &message)
{
    write("info", tag, message);
}

void VxLoggerLite::writeWarning(const QString &tag, const QString &message)
{
    write("warning", tag, message);
}
