#pragma once

#include <QJsonObject>
#include <QVariantMap>

#include <functional>

class IVPlumeOpBtnConfig;
class QObject;
class QWidget;

// The host owns the objects of this file. GUI thread only.

// Who is logged in.
class IVPlumeAccount
{
public:
    // Shows the host's login and returns at once. The callback, which may be empty, is called once the
    // login has completed and its dialog has gone; never when the user gives up.
    virtual void login(const QVariantMap &parameters, std::function<void()> onLoggedIn) = 0;
    virtual bool isLogin() const = 0;

    // Calls a slot, named as by SLOT(), at every login and logout for as long as the receiver lives.
    virtual void addObserver(QObject *receiver, const char *slot) = 0;

    // Empty while nobody is logged in. The cookie is a secret.
    virtual QString userId() const = 0;
    virtual QString cookie() const = 0;

    // Whether the host knows a user: one who is logged in, or who has been on this device.
    virtual bool loginState() const = 0;

protected:
    ~IVPlumeAccount() = default;
};

namespace plume {

// What the store's operators have configured for one position.
struct ActivityData
{
    struct Ad
    {
        QString name;
        QJsonObject content;
    };

    int id = 0;
    QList<Ad> ads;
    QString mk_key;
};

} // namespace plume

// Fetches the store's activities: its bubbles and banners.
class IVPlumeActivityService
{
public:
    using Callback = std::function<void(const QList<plume::ActivityData> &activities)>;

    // Answers once, also when there is no activity, unless the context dies first; never inside the call.
    virtual void requestActivities(QObject *context, const QString &position, Callback callback,
                                   int limit = 1, int offset = 0, const QVariantMap &options = {}) = 0;

protected:
    ~IVPlumeActivityService() = default;
};

// The store's light services: configuration, account, activities and dialogs.
class IVPlumeCoreLite
{
public:
    enum DialogResult { NotShown = -1, Closed = 0, Acknowledged = 1 };

    // The remote configuration. Ask only while isReady().
    virtual QVariant configValue(int group, const QString &key, const QVariant &defaultValue) = 0;
    virtual QJsonObject configGroup(int group) = 0;
    virtual bool isReady() = 0;

    // The caller calls release() on the object.
    virtual void createOpBtnConfig(IVPlumeOpBtnConfig **config) = 0;

    // Either may be null.
    virtual IVPlumeAccount *account() = 0;
    virtual IVPlumeActivityService *activityService() = 0;

    // Runs a modal dialog of the host and returns a DialogResult.
    virtual int showDialogByName(QWidget *parent, const QString &moduleName, const QString &dialogName) = 0;

protected:
    ~IVPlumeCoreLite() = default;
};

// The export "GetIVPlumeCoreLite" of vplumecorelite.
using GetIVPlumeCoreLiteFn = IVPlumeCoreLite *(*)();
