#pragma once

#include "host/vrt/profile.h"

#include <QFile>

// Appends with a single write, so that the lines of several threads and processes do not mix. A line that a
// killed process or a full disk cut short is ended first, so that the new one stands on its own.
inline void appendLogLine(const QString &fileName, QByteArray line)
{
    QFile file(standin::profile::path("logs/" + fileName));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const qint64 size = file.size();
    char last = '\n';
    if (size > 0 && !(file.seek(size - 1) && file.getChar(&last)))
        last = '\n';
    if (last != '\n')
        line.prepend('\n');
    file.write(line.append('\n'));
}
