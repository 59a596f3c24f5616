#pragma once

#include <QString>

// Write to the host's log under the add-on's tag.
void logInfo(const QString &message);
void logWarning(const QString &message);
