/*
 * Keeps a reply and the second of its arrival under two settings keys, and judges freshness by the
 * calendar day, not by age. A reply stored at 23:59 is therefore stale a minute later.
 */
#include "controller/catalogue/dailycache.h"

#include "foundation/host/vrt/vsettings.h"

#include <QDateTime>

DailyCache::DailyCache(VCCPluginsSettings &settings, const QString &replyKey, const QString &timeKey)
    : m_settings(settings)
    , m_replyKey(replyKey)
    , m_timeKey(timeKey)
{}

QByteArray DailyCache::reply() const
{
    return m_settings.value(m_replyKey).toByteArray();
}

void DailyCache::store(const QByteArray &reply)
{
    m_settings.setValue(m_replyKey, reply);
    m_settings.setValue(m_timeKey, QDateTime::currentSecsSinceEpoch());
}

void DailyCache::forget()
{
    // The time stays behind, which does no harm, as keepIfFresh answers by the reply's key alone.
    if (m_settings.contains(m_replyKey))
        m_settings.remove(m_replyKey);
}

bool DailyCache::keepIfFresh()
{
    // Another application of the suite may have stored today's reply.
    m_settings.sync();
    // A missing time reads as 0, a day around the start of 1970, so a reply without one is
    // dropped.
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(m_settings.value(m_timeKey).toLongLong());
    if (stored.date() < QDate::currentDate())
        forget();
    return m_settings.contains(m_replyKey);
}
