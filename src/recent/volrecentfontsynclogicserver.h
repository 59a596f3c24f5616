#pragma once

#include "recent/volrecentfontrecord.h"

#include <QObject>

#include <functional>

// The classic drop-down's client of the recent-font service. Each operation calls back exactly once while
// the client lives, possibly before it returns. A reply that arrives after the user has changed stores
// nothing and counts as a failure; a caller that shows failures compares the user itself.
class VOlRecentFontSyncLogicServer : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(bool ok)>;
    using FlagCallback = std::function<void(bool ok, bool flag)>;

    explicit VOlRecentFontSyncLogicServer(QObject *parent = nullptr);

    // The flag says whether the account's sync switch is on.
    void requestCloudSwitch(FlagCallback callback);
    void enableCloudSwitch(Callback callback);
    // Fetches the account's list into RecentStore::Server, or into RecentStore::ServerGuide.
    void requestLateUse(Callback callback, bool guide);
    // Uploads the pending uses. With none, nothing is sent and that is a success.
    void uploadLateUse(const RecentFontRecordList &records, Callback callback);
    // The flag says whether the account has records from another machine.
    void requestIsCloudSync(FlagCallback callback);

private:
    int m_appCode;
    QString m_appName;
};
