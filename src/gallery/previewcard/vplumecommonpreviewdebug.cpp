/*
 * Turns Escape key events into a signal that cards in debug mode use to close.
 */
#include "gallery/previewcard/vplumecommonpreviewdebug.h"

#include "foundation/host/vrt/vcc.h"
#include "foundation/perapplication.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool isPreviewDebugMode()
{
    static const bool debug = vrt::vcc::value("zedadedor/plugins/plumepreview/debug", false).toBool();
    return debug;
}

VPlumeCommonPreviewDebug *VPlumeCommonPreviewDebug::instance()
{
    return perApplicationInstance<VPlumeCommonPreviewDebug>(+[] { return new VPlumeCommonPreviewDebug; });
}

VPlumeCommonPreviewDebug::VPlumeCommonPreviewDebug()
{
    // The application object must exist before the first instance() call, since the filter is
    // installed on it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool VPlumeCommonPreviewDebug::eventFilter(QObject *, QEvent *event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        emit escapePress();
    // False passes the key on, so Escape still reaches the widget it was meant for.
    return false;
}
