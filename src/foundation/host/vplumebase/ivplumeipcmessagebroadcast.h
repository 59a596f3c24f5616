#pragma once

#include "foundation/platform/oletypes.h"

#include <QVariantMap>

// Hears the messages of the names that it is registered under.
class IVPlumeIpcMessageReceiver
{
public:
    virtual ~IVPlumeIpcMessageReceiver() = default;

    virtual void onIpcMessage(const QVariantMap &payload) = 0;
};

// Carries named messages to the receivers of all the user's running applications, the sender's own
// included. Delivery is on the GUI thread, never from inside broadcast().
class IVPlumeIpcMessageBroadcast : public IUnknown
{
public:
    virtual void registerReceiver(const QString &name, IVPlumeIpcMessageReceiver *receiver) = 0;
    virtual void unregisterReceiver(const QString &name, IVPlumeIpcMessageReceiver *receiver) = 0;
    virtual void broadcast(const QString &name, const QVariantMap &payload) = 0;
};

// The export "GetPlumeIpcMessageBroadcast" of vplumebase. It adds no reference for the caller.
using GetPlumeIpcMessageBroadcastFn = IVPlumeIpcMessageBroadcast *(*)();
