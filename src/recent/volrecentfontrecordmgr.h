#pragma once

#include "recent/volrecentfontrecords.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class VOlRecentFontSyncLogicServer;

enum class SyncLogicStatus {
    Undetermined = -1, // At the start, and after every login change.
    GuideReady = 0,    // Sync is not on here, and the account has records from another machine.
    Synced = 1,
    Disabled = 2,
    SyncError = 3,  // The first failure since the last good sync.
    RetryLater = 4, // Every further one.
    Syncing = 5,
};
Q_DECLARE_METATYPE(SyncLogicStatus)

// The recent fonts of the classic drop-downs of one application. It records each font that the host reports
// as used, and keeps the records in step with the user's account. GUI thread only.
class VOlRecentFontRecordMgr : public QObject
{
    Q_OBJECT
public:
    // Made on first use. Null once the application is quitting.
    static VOlRecentFontRecordMgr *instance();
    explicit VOlRecentFontRecordMgr(QObject *parent = nullptr);

    // How many records the drop-down shows itself, and how many together with its second popup.
    static int firstPopupNum();
    static int popupTotalNum();
    // Whether the store has a page of all records.
    static bool isRecordSupported();
    static QString recentCloudReportVersion();

    // The user's choices go to every running application. This one, too, acts only when the message arrives.
    static void broadcastEnabledAndSync(const QString &nowReason);
    static void broadcastDisableSyncOnLocal(bool bContinuePush);
    static void broadcastGuideClosed();
    static void setGuideShown(bool shown);

    SyncLogicStatus syncStatus() const { return m_status; }
    bool isSyncOff() const;

    // What the drop-down shows while sync is on. Sets the records' positions.
    RecentFontRecordList viewRecords();
    // What the guide offers: the account's fonts that are not among the host's recent ones.
    RecentFontRecordList otherDeviceRecords();
    // The online, or else the local, fonts used on this machine, newest first.
    QStringList recentRecords(bool onlineFonts, int maxDays, int maxCount) const;

signals:
    // Each time syncStatus() takes another value.
    void sigSyncStatusChanged();
    // After a login and after each good sync, once viewRecords() has been rebuilt from the stores.
    void sigRecentViewReConstructed();

public slots:
    void onRecentFontAdd(const QString &name);
    void onAppAboutQuit();
    void changeSyncStatus(SyncLogicStatus status);
    void onLoginStatusChanged();
    void onTimeToSyncRecords();
    void threadRunnerNotify(const QVariantMap &notice);
    void onSyncErrorHappen();

private:
    using Callback = std::function<void(bool ok)>;

    // volrecentfontrecordmgr.cpp: the records
    void saveLocalRecords() const;
    void reconstructView();
    void seedFromHost();
    void moveToFront(const RecentFontRecordPtr &used);

    // volrecentfontrecordmgr_sync.cpp: the account
    template <typename Handler>
    auto untilLoginChange(Handler handler);
    void onSwitchRead(bool ok, bool on);
    void onCloudRecordsKnown(bool ok, bool hasCloudRecords);
    void enableSync();
    void disableSync(bool continuePush);
    void scheduleSync(bool now);
    void syncInForeground();
    void finishForegroundSync(bool ok);
    void pushInBackground();
    void uploadPendingUses(const Callback &callback);
    void startNextUpload();

    VOlRecentFontRecords m_localRecords;
    VOlRecentFontRecords m_serverRecords;
    VOlRecentFontRecords m_guideRecords;
    RecentFontRecordList m_shownRecords;
    SyncLogicStatus m_status = SyncLogicStatus::Undetermined;
    bool m_errorShown = false;
    // Whose records are loaded. A logout leaves it as it is.
    QString m_syncUserId;
    int m_loginChanges = 0;
    // One upload runs at a time, the first of these; two at once would send the same uses twice.
    QList<Callback> m_uploads;
    QTimer m_syncTimer;
    VOlRecentFontSyncLogicServer *m_syncServer;
};
