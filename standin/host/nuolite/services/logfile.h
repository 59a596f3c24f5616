#pragma once

#include "host/vrt/profile.h"

#include <QFile>

// Appends with a single write, so that the lines of several threads and processes do not mix.
inline void appendLogLine(const QString &fileName, QByteArray line)
{
    QFile file(standin::profile::path("logs/" + fileName));
    if (file.open(QIODevice::Append | QIODevice::Unbuffered))
        file.write(line.append('\n'));
}
