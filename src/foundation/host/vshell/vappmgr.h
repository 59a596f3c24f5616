#pragma once

#include <QObject>
#include <QString>

// The small applications that live inside the host, such as "plumeresourceshop".
class VAppMgr : public QObject
{
    Q_OBJECT
public:
    static VAppMgr *getInstance();

    // Null when the host has no application of that name.
    QObject *getApp(const QString &name) const;

private:
    VAppMgr();
};
