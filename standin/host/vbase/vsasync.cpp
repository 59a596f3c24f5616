#include "foundation/host/vbase/vsasync.h"

#include <QCoreApplication>
#include <QThreadPool>

vs_apartment::vs_apartment(bool gui) : m_gui(gui) {}

vs_apartment vs_apartment::default_mta()
{
    return vs_apartment(false);
}

vs_apartment vs_apartment::ui_sta()
{
    return vs_apartment(true);
}

void vs_apartment::post(std::function<void()> task) const
{
    if (!m_gui)
        QThreadPool::globalInstance()->start(std::move(task));
    else if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}
