#include "recent/volrecentfontrecordmgr.h"

#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/legacy/thread/vthreadrunnerformessage.h"
#include "foundation/settings.h"
#include "recent/volrecentfontsynclogicserver.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// More fonts than this with pending uses start a sync before its time.
constexpr int kMaxPendingFonts = 10;
constexpr int kDefaultPeriodSec = 14400;
constexpr int kLongestTimerSec = std::numeric_limits<int>::max() / 1000;

constexpr int kMessageType = 0;
constexpr char kActionKey[] = "Action";
constexpr char kEnableAction[] = "enabledAndSync";
constexpr char kDisableAction[] = "disableSyncOnLocal";
constexpr char kContinuePushKey[] = "bContinuePush";

// The settings of the user who is logged in now.
constexpr char kLocalEnabledKey[] = "RecentFontSyncLogic/%1/LocalEnbaled";
constexpr char kPushOnBackgroundKey[] = "RecentFontSyncLogic/%1/PushOnBackground";
constexpr char kGuideShownKey[] = "RecentFontSyncLogic/%1/GuideShown";

bool userSetting(const QString &key)
{
    return commonPluginSettingValue(kModuleName, key.arg(getUserId()), false).toBool();
}

void setUserSetting(const QString &key, bool on)
{
    setCommonPluginSettingValue(kModuleName, key.arg(getUserId()), on);
}

bool isLocalEnabled()
{
    return userSetting(kLocalEnabledKey);
}

void setLocalEnabled(bool on)
{
    setUserSetting(kLocalEnabledKey, on);
}

bool isPushOnBackground()
{
    return userSetting(kPushOnBackgroundKey);
}

void setPushOnBackground(bool on)
{
    setUserSetting(kPushOnBackgroundKey, on);
}

qint64 syncPeriodSec()
{
    static const int seconds =
        commonPluginSettingValue(kModuleName, "RecentFontSyncLogic/debugSyncTimeSec", kDefaultPeriodSec)
            .toInt();
    return std::clamp(seconds, 1, kLongestTimerSec);
}

void broadcast(const QVariantMap &message)
{
    plume::base::VTaskSchduler::sendMessage(kModuleName, kMessageType,
                                            JsonHelper::variantMapSerialize(message).toUtf8());
}

} // namespace

// Wraps a reply's handler, so that an answer for one user never acts on the next one.
template <typename Handler>
auto VOlRecentFontRecordMgr::untilLoginChange(Handler handler)
{
    return [this, handler, loginChanges = m_loginChanges, userId = getUserId()](auto... results) {
        if (loginChanges == m_loginChanges && userId == getUserId())
            handler(results...);
    };
}

void VOlRecentFontRecordMgr::broadcastEnabledAndSync(const QString &nowReason)
{
    broadcast({{kActionKey, kEnableAction}, {"nowReason", nowReason}});
}

void VOlRecentFontRecordMgr::broadcastDisableSyncOnLocal(bool bContinuePush)
{
    broadcast({{kActionKey, kDisableAction}, {kContinuePushKey, bContinuePush}});
}

void VOlRecentFontRecordMgr::broadcastGuideClosed()
{
    broadcastDisableSyncOnLocal(true);
}

void VOlRecentFontRecordMgr::setGuideShown(bool shown)
{
    setUserSetting(kGuideShownKey, shown);
}

bool VOlRecentFontRecordMgr::isSyncOff() const
{
    return m_status == SyncLogicStatus::Undetermined || m_status == SyncLogicStatus::GuideReady
           || m_status == SyncLogicStatus::Disabled;
}

void VOlRecentFontRecordMgr::changeSyncStatus(SyncLogicStatus status)
{
    if (std::exchange(m_status, status) != status)
        emit sigSyncStatusChanged();
}

void VOlRecentFontRecordMgr::onSyncErrorHappen()
{
    changeSyncStatus(std::exchange(m_errorShown, true) ? SyncLogicStatus::RetryLater
                                                       : SyncLogicStatus::SyncError);
}

void VOlRecentFontRecordMgr::onRecentFontAdd(const QString &name)
{
    const RecentFontRecordPtr record = m_localRecords.touch(name);
    const bool enabled = isLocalEnabled();
    const bool mayUpload =
        enabled ? m_status == SyncLogicStatus::Synced : isPushOnBackground() && isSyncOff();
    if (mayUpload && m_localRecords.pendingCount() > kMaxPendingFonts)
        onTimeToSyncRecords();
    if (enabled)
        moveToFront(record);
}

void VOlRecentFontRecordMgr::onLoginStatusChanged()
{
    ++m_loginChanges;
    m_uploads.clear();
    m_syncTimer.stop();
    saveLocalRecords();
    changeSyncStatus(SyncLogicStatus::Undetermined);
    if (!isLoggedIn())
        return;

    // Each user has a retry of their own.
    if (std::exchange(m_syncUserId, getUserId()) != getUserId())
        m_errorShown = false;
    reconstructView();
    scheduleSync(false);
    m_syncServer->requestCloudSwitch(untilLoginChange([this](bool ok, bool on) { onSwitchRead(ok, on); }));
}

void VOlRecentFontRecordMgr::onSwitchRead(bool ok, bool on)
{
    if (!ok || !on) {
        m_syncServer->requestIsCloudSync(
            untilLoginChange([this](bool ok, bool hasRecords) { onCloudRecordsKnown(ok, hasRecords); }));
        return;
    }
    if (isLocalEnabled()) {
        scheduleSync(m_serverRecords.pendingCount() == 0);
        changeSyncStatus(SyncLogicStatus::Synced);
        setPushOnBackground(false);
    } else {
        changeSyncStatus(SyncLogicStatus::Disabled);
    }
    setGuideShown(true);
}

void VOlRecentFontRecordMgr::onCloudRecordsKnown(bool ok, bool hasCloudRecords)
{
    if (!ok || !hasCloudRecords)
        return;
    if (userSetting(kGuideShownKey))
        return changeSyncStatus(SyncLogicStatus::Disabled);
    const auto onFetched = [this](bool fetched) {
        if (fetched)
            changeSyncStatus(SyncLogicStatus::GuideReady);
    };
    m_syncServer->requestLateUse(untilLoginChange(onFetched), true);
}

void VOlRecentFontRecordMgr::threadRunnerNotify(const QVariantMap &notice)
{
    const QString content = notice.value("message").toMap().value("content").toString();
    const QJsonObject message = JsonHelper::convertStringToQJson(content);
    const QString action = message.value(kActionKey).toString();
    if (action == kEnableAction)
        enableSync();
    else if (action == kDisableAction)
        disableSync(message.value(kContinuePushKey).toBool());
}

void VOlRecentFontRecordMgr::enableSync()
{
    setLocalEnabled(true);
    setPushOnBackground(false);
    m_syncServer->enableCloudSwitch(untilLoginChange([this](bool ok) {
        if (ok)
            onTimeToSyncRecords();
        else
            finishForegroundSync(false);
    }));
}

void VOlRecentFontRecordMgr::disableSync(bool continuePush)
{
    pushInBackground();
    setPushOnBackground(continuePush);
    changeSyncStatus(SyncLogicStatus::Disabled);
    setLocalEnabled(false);
}

void VOlRecentFontRecordMgr::scheduleSync(bool now)
{
    if (now)
        return onTimeToSyncRecords();
    m_syncTimer.stop();
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - m_localRecords.last_sync_time;
    const std::chrono::seconds remaining(std::clamp<qint64>(syncPeriodSec() - elapsed, 0, syncPeriodSec()));
    QTimer::singleShot(remaining, this, &VOlRecentFontRecordMgr::onTimeToSyncRecords);
}

void VOlRecentFontRecordMgr::onTimeToSyncRecords()
{
    if (isPushOnBackground())
        pushInBackground();
    else if (isLocalEnabled())
        syncInForeground();
    m_syncTimer.start(std::chrono::seconds(syncPeriodSec()));
}

void VOlRecentFontRecordMgr::syncInForeground()
{
    changeSyncStatus(SyncLogicStatus::Syncing);
    uploadPendingUses([this](bool uploaded) {
        if (!uploaded)
            return finishForegroundSync(false);
        m_syncServer->requestLateUse(untilLoginChange([this](bool ok) { finishForegroundSync(ok); }), false);
    });
}

void VOlRecentFontRecordMgr::finishForegroundSync(bool ok)
{
    if (ok) {
        // Fonts may have been used while the list was on its way, and the view is built from the stores.
        saveLocalRecords();
        reconstructView();
        m_errorShown = false;
    }
    // The user may have switched sync off meanwhile.
    if (!isLocalEnabled())
        return;
    if (ok)
        changeSyncStatus(SyncLogicStatus::Synced);
    else
        onSyncErrorHappen();
}

void VOlRecentFontRecordMgr::pushInBackground()
{
    uploadPendingUses([](bool) {});
}

void VOlRecentFontRecordMgr::uploadPendingUses(const Callback &callback)
{
    m_uploads.append(callback);
    if (m_uploads.size() == 1)
        startNextUpload();
}

void VOlRecentFontRecordMgr::startNextUpload()
{
    const auto onReply = [this, uploaded = m_localRecords.pendingUses()](bool ok) {
        if (ok) {
            m_localRecords.markSynced(uploaded);
            saveLocalRecords();
        }
        const Callback callback = m_uploads.takeFirst();
        if (!m_uploads.isEmpty())
            startNextUpload();
        callback(ok);
    };
    m_syncServer->uploadLateUse(m_localRecords.records(), untilLoginChange(onReply));
}
