#pragma once

#include "foundation/fonts/fontjson.h"
#include "foundation/host/vplumebase/ivplumeipcmessagebroadcast.h"

#include <QMap>
#include <QObject>

#include <functional>

// The recently used fonts of the menu list in this application. The local list belongs to the application.
// While the account's sync switch is on, uses are queued for upload and the account's list is merged in.
class VOlfRecentFontMgr : public QObject, public IVPlumeIpcMessageReceiver
{
    Q_OBJECT
public:
    // May be empty wherever it is taken.
    using Callback = std::function<void(bool)>;

    // The parent is the menu-list controller: the pinned-font manager is looked for among its children.
    explicit VOlfRecentFontMgr(QObject *parent = nullptr);
    ~VOlfRecentFontMgr() override;

    // A pinned font is not recorded.
    void addRecentFont(const PlumeFont &font);
    // What the recent section shows, newest first.
    QList<PlumeFont> mergeServerFonts() const;

    // Tells whether sync is on: at once when that is known, and false when the server cannot be asked.
    void requestSyncSwitch(Callback callback);
    // Tells whether the server accepted the change.
    void setSyncSwitch(bool on, Callback callback);

    // Another application has changed the switch.
    void onIpcMessage(const QVariantMap &payload) override;

signals:
    // Every signal here comes on the GUI thread.

    // At every add, and whenever the server's fonts were replaced or emptied.
    void sigFontsChanged();
    // When a read of the switch gave a state, when a change was accepted, and with false at a logout.
    void sigSyncEnableChanged(bool on);
    // Only when a change that the user asked for was accepted.
    void sigSyncEnableChangedByClick(bool on);
    // At a login change: shown while somebody is logged in.
    void sigSyncBtnVisbleChanged(bool visible);

public slots:
    // The controller registers this with the host's account.
    void onLoginInfoChanged();

private:
    using EntriesByName = QMap<QString, RecentFontData>;

    void loadLocalFonts();
    void saveLocalFonts() const;
    // As one of the shared stores' writes, which wait while a window that the use changed is painted.
    void saveLocalFontsSoon();
    bool isPinned(const PlumeFont &font) const;

    void registerSyncReceiver();
    void unregisterSyncReceiver();
    void notifyOtherApplications();
    void forgetSyncState();
    void onSwitchWritten(bool on);

    void loadPushFonts(const QString &userId);
    void savePushFonts(const QString &userId) const;
    void pushQueue(Callback callback);
    void onPushAccepted(const QString &userId, const QList<RecentFontData> &sent);

    void refreshServerFonts();
    void requestServerFonts(Callback callback);
    void applyServerData();
    void completeFromCatalogue(EntriesByName entries, const QStringList &ids);
    void setServerFonts(const EntriesByName &entries);

    QList<RecentFontData> m_localFonts; // Newest first.
    QString m_userId;                   // Whose queue is in memory. A logout leaves it.
    QList<RecentFontData> m_serverFonts;
    RecentFontPushQueue m_pushFonts;
    bool m_switchFetched = false;
    bool m_syncEnabled = false;
    bool m_saveWaiting = false;
};
