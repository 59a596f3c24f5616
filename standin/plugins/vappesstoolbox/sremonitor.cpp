#include "foundation/host/vappesstoolbox/sremonitor.h"

#include "foundation/host/nuolite/vxloggerlite.h"

#include <QStringList>

extern "C" void SREMonitorPost(const SREMonitorRecord *record)
{
    QStringList parts{record->application, record->event, record->message};
    for (auto field = record->fields.begin(); field != record->fields.end(); ++field)
        parts << field.key() + '=' + field.value();
    parts.removeAll({});
    VxLoggerLite::writeInfo("vappesstoolbox", parts.join(' '));
}
