#pragma once

#include <QHash>
#include <QString>

// An event is kept once in this many occurrences.
using VDcProbability = unsigned;

// The host's service for usage events. Callable from any thread.
class VDcInfoC
{
public:
    static VDcInfoC *instance();

    void postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, unsigned category,
                          unsigned flags, VDcProbability probability, bool immediately);
};

// What identifies the product and the device in requests and events.
class VDcInfoCDetail
{
public:
    static QString getVersion();
    static QString getMC();   // The distribution channel.
    static QString getHdid(); // The device.
    static QString getGuid(); // The installation.
    static QString getUuid(); // This run.
    static bool isFirebasePlatform();
};
