#pragma once

#include "recent/volrecentfontrecord.h"

#include <QHash>

// The classic drop-down's stores. Each application and each user has their own.
enum class RecentStore {
    Local,       // The uses on this machine.
    Server,      // The list last fetched from the server.
    ServerGuide, // The list fetched for the sync guide.
};

QString recentStoreKey(const QString &appName, RecentStore kind);

// The records of one store, at most one for each font name.
class VOlRecentFontRecords
{
public:
    VOlRecentFontRecords();

    // Records one use of a font, and returns its record.
    RecentFontRecordPtr touch(const QString &name);
    // Null when there is none.
    RecentFontRecordPtr record(const QString &name) const;
    // In no defined order.
    RecentFontRecordList records() const;
    // How many fonts have uses that were not uploaded yet.
    int pendingCount() const;
    // The number of such uses, by font name.
    using UseCounts = QHash<QString, qint64>;
    UseCounts pendingUses() const;
    // The server has taken these uses. Those made since they were sent stay pending.
    void markSynced(const UseCounts &uploaded);
    void markSynced() { markSynced(pendingUses()); }

    // Records without pending uses are left out.
    QByteArray toJson() const;
    // Adds to what is there. Local fonts that this machine lacks are dropped.
    void fromJson(const QByteArray &json);

    // The store of the user who is logged in now.
    void load(RecentStore kind);
    void save(RecentStore kind) const;
    // The store of a given user, such as the one who has just logged out.
    void load(RecentStore kind, const QString &userId);
    void save(RecentStore kind, const QString &userId) const;

    // In seconds since the epoch; the time of construction until a sync is known.
    qint64 last_sync_time;

private:
    QHash<QString, RecentFontRecordPtr> m_records;
    QString m_appName;
};
