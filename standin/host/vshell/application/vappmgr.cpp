#include "foundation/host/vshell/vappmgr.h"

VAppMgr::VAppMgr()
{
    auto *shop = new QObject(this);
    shop->setObjectName("plumeresourceshop");
}

VAppMgr *VAppMgr::getInstance()
{
    static VAppMgr manager;
    return &manager;
}

QObject *VAppMgr::getApp(const QString &name) const
{
    return name.isEmpty() ? nullptr : findChild<QObject *>(name);
}
