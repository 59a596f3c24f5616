#pragma once

#include <QMetaType>

// The style of the badge on a panel's font rows, which the server chooses. Only the last one draws anything.
enum TypeIcon { NoTypeIcon = 1, TypeIconStyle2 = 2, TypeIconStyle3 = 3, FreeTagTypeIcon = 4 };
Q_DECLARE_METATYPE(TypeIcon)
