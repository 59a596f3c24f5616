#pragma once

#include <QMap>
#include <QString>

// One report to the host's monitoring plug-in.
struct SREMonitorRecord
{
    QString application;
    QString event;
    QString message;
    QMap<QString, QString> fields;
    QString traceId;
    QString attachment;
    qint32 code = 0;
    qint32 level = 4;
    qint32 channel = 3;
    qint32 flags = 0;
};

// The export "SREMonitorPost" of vappesstoolbox.
using SREMonitorPostFn = void (*)(const SREMonitorRecord *record);
