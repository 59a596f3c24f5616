/*
 * Sets QT_FONT_DPI to 96 unless that variable or the X resource Xft.dpi already names a
 * resolution.
 */
#include "workbench/screendpi.h"

#include <QByteArray>

#include <X11/Xlib.h>

namespace workbench {

void settleScreenDpi()
{
    Display *display = qEnvironmentVariableIsSet("QT_FONT_DPI") ? nullptr : XOpenDisplay(nullptr);
    if (!display)
        return;
    // The string is null where no resources are set, which QByteArray takes as empty.
    if (!QByteArray(XResourceManagerString(display)).contains("Xft.dpi"))
        qputenv("QT_FONT_DPI", "96");
    XCloseDisplay(display);
}

} // namespace workbench
