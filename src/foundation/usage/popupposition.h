#pragma once

#include <QString>

class QObject;

// Where in the host's window a drop-down was opened, as usage events name it: "toplist", "rightlist" and so
// on.
QString popupPositionName(const QObject *widget);
