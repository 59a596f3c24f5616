#pragma once

#include <QList>
#include <QString>

#include <memory>

// How recent-font records name this machine.
QString machineOrigin();

// One recently used font of the classic drop-down. The sets and the lists they hand out share their records.
class VOlRecentFontRecord
{
public:
    // A font used once, now, on this machine.
    VOlRecentFontRecord();

    // True for an online font.
    bool hasFontId() const;
    // A font that the host once listed counts as listed from then on.
    bool inHostOnlineFontList() const;
    bool isAvailable() const;
    bool openTypeFlag() const;

    QString font_name;
    qint64 font_id = 0;
    // In seconds since the epoch: when the record was made, and the last use.
    qint64 add_time;
    qint64 update_time;
    // The uses since the last upload; in a list from the server, the server's count.
    qint64 count = 1;
    bool is_hot = false;
    QString origin;
    // The place, from 1, in the list that was shown last.
    int position = 0;

private:
    mutable int m_hostIndex = -1;
};

using RecentFontRecordPtr = std::shared_ptr<VOlRecentFontRecord>;
using RecentFontRecordList = QList<RecentFontRecordPtr>;
