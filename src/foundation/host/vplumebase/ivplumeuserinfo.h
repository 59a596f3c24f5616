#pragma once

#include <QVariantMap>

// Hears of every change of the user's information, on the GUI thread. The map holds no secret.
class IVUserInfoEvent
{
public:
    virtual ~IVUserInfoEvent() = default;

    virtual void onAllInfoUpdate(const QVariantMap &info) = 0;
};

// The host owns the object.
class IVPlumeUserInfo
{
public:
    // The user's experiment layers, each as its name, `pairSeparator` and its id, joined by `separator`.
    virtual QString layerIds(const QString &pairSeparator, const QString &separator) = 0;

    virtual void registerListener(const QString &name, IVUserInfoEvent *listener) = 0;
    virtual void unregisterListener(IVUserInfoEvent *listener) = 0;
    // Unregisters every listener that was registered under the name.
    virtual void unregisterModule(const QString &name) = 0;

protected:
    ~IVPlumeUserInfo() = default;
};

// The export "GetPlumeUserInfo" of vplumebase.
using GetPlumeUserInfoFn = IVPlumeUserInfo *(*)();
