#pragma once

#include <QByteArray>
#include <QString>

class VCCPluginsSettings;

// A reply kept in the plug-in settings until the end of the day on which it arrived.
class DailyCache
{
public:
    DailyCache(VCCPluginsSettings &settings, const QString &replyKey, const QString &timeKey);

    // Empty when nothing is stored.
    QByteArray reply() const;
    void store(const QByteArray &reply);
    void forget();
    // Forgets a reply of an earlier day, and tells whether one is left.
    bool keepIfFresh();

private:
    VCCPluginsSettings &m_settings;
    QString m_replyKey;
    QString m_timeKey;
};
