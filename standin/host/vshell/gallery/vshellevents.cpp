#include "foundation/host/vshell/vshellevents.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

bool sendPropagatedEvent(QObject *receiver, QEvent *event, bool stopAtWindow)
{
    while (receiver) {
        const QPointer<QObject> parent = receiver->parent();
        const bool isWindow = receiver->isWidgetType() && static_cast<QWidget *>(receiver)->isWindow();
        event->ignore();
        QCoreApplication::sendEvent(receiver, event);
        if (event->isAccepted())
            return true;
        receiver = stopAtWindow && isWindow ? nullptr : parent.data();
    }
    return false;
}
