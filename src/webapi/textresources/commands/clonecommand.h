#pragma once

#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxmainwindow.h"

// A new Command for another main window, with the original's properties.
template <typename Command>
VCommand *cloneCommandAs(const VCommand &original, QObject *host, QObject *parent)
{
    auto *copy = new Command(qobject_cast<VxMainWindow *>(host), parent);
    original.copyProperties(copy);
    return copy;
}
