#pragma once

#include <QString>

// The host's log. Callable from any thread.
class VxLoggerLite
{
public:
    static void writeInfo(const QString &tag, const QString &message);
    static void writeWarning(const QString &tag, const QString &message);
};
