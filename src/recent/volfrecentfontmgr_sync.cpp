// VOlfRecentFontMgr: keeping in step with the user's account and with the suite's other applications.

#include "foundation/account.h"
#include "foundation/appkind.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"
#include "recent/recentsyncprotocol.h"
#include "recent/volfrecentfontmgr.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using recentsync::Reply;

namespace {

constexpr char kSwitchNotice[] = "VOlfRecentFontMgr_Sync_Enable";
constexpr char kSenderKey[] = "senderObj";
constexpr qint64 kPushIntervalSecs = 86400;

void answer(const VOlfRecentFontMgr::Callback &callback, bool value)
{
    if (callback)
        callback(value);
}

QString queueKey()
{
    return pluginCacheKeyPrefix() + QStringLiteral("RecentFonts/NeedPushDatas/%1").arg(vrt::appName());
}

QString serverListKey()
{
    return pluginCacheKeyPrefix() + QStringLiteral("RecentFonts/ServerDatas/%1").arg(vrt::appName());
}

QJsonObject readUserJson(const QString &key, const QString &userId)
{
    return JsonHelper::convertByteArrayToQJson(
        vrt::vcc::flushRead(key, QByteArray(), {userId}).toByteArray());
}

RecentFontPushQueue readQueue(const QString &userId)
{
    return pushQueueFromJson(readUserJson(queueKey(), userId));
}

void writeQueue(const QString &userId, const RecentFontPushQueue &queue)
{
    if (!userId.isEmpty())
        vrt::vcc::flushWrite(queueKey(), JsonHelper::convertQJsonToString(pushQueueToJson(queue)).toUtf8(),
                             {userId});
}

// A font that was used while the upload was under way stays for the next one.
void markPushed(RecentFontPushQueue &queue, const QList<RecentFontData> &sent)
{
    for (const RecentFontData &entry : sent) {
        const int index = queue.items.indexOf(entry);
        if (index >= 0 && queue.items.at(index).ts == entry.ts)
            queue.items.removeAt(index);
    }
    queue.lastPushTime = QDateTime::currentSecsSinceEpoch();
}

} // namespace

void VOlfRecentFontMgr::requestSyncSwitch(Callback callback)
{
    if (m_switchFetched)
        return answer(callback, m_syncEnabled);
    recentsync::send(recentsync::readSwitch(), this, [this, callback](const Reply &reply) {
        // The caller wants to know about whoever is logged in now.
        if (reply.isForAnotherUser())
            return requestSyncSwitch(callback);
        if (reply.arrived)
            m_switchFetched = true;
        const std::optional<bool> on = reply.switchState();
        if (!on)
            return answer(callback, false);
        m_syncEnabled = *on;
        if (*on)
            refreshServerFonts();
        emit sigSyncEnableChanged(*on);
        answer(callback, *on);
    });
}

void VOlfRecentFontMgr::setSyncSwitch(bool on, Callback callback)
{
    setServerFonts({});
    recentsync::send(recentsync::writeSwitch(on), this, [this, on, callback](const Reply &reply) {
        const bool accepted = reply.isAccepted() && !reply.isForAnotherUser();
        if (accepted)
            onSwitchWritten(on);
        answer(callback, accepted);
    });
}

void VOlfRecentFontMgr::onSwitchWritten(bool on)
{
    m_syncEnabled = on;
    // The account's list may have arrived while the switch was being written.
    if (!on && !m_serverFonts.isEmpty())
        setServerFonts({});
    pushQueue([this, on](bool pushed) {
        if (pushed && on && m_syncEnabled)
            refreshServerFonts();
        notifyOtherApplications();
    });
    emit sigSyncEnableChanged(on);
    emit sigSyncEnableChangedByClick(on);
}

void VOlfRecentFontMgr::forgetSyncState()
{
    m_switchFetched = false;
    m_syncEnabled = false;
    m_serverFonts.clear();
}

void VOlfRecentFontMgr::onLoginInfoChanged()
{
    forgetSyncState();
    emit sigFontsChanged();
    savePushFonts(m_userId);
    if (!isLoggedIn()) {
        emit sigSyncEnableChanged(false);
        emit sigSyncBtnVisbleChanged(false);
        return;
    }
    m_userId = getUserId();
    loadPushFonts(m_userId);
    emit sigSyncBtnVisbleChanged(true);
    requestSyncSwitch({});
}

void VOlfRecentFontMgr::registerSyncReceiver()
{
    if (const ComPtr<IVPlumeIpcMessageBroadcast> broadcast = getPlumeIpcMessageBroadcast())
        broadcast->registerReceiver(kSwitchNotice, this);
}

void VOlfRecentFontMgr::unregisterSyncReceiver()
{
    if (const ComPtr<IVPlumeIpcMessageBroadcast> broadcast = getPlumeIpcMessageBroadcast())
        broadcast->unregisterReceiver(kSwitchNotice, this);
}

void VOlfRecentFontMgr::notifyOtherApplications()
{
    if (const ComPtr<IVPlumeIpcMessageBroadcast> broadcast = getPlumeIpcMessageBroadcast())
        broadcast->broadcast(kSwitchNotice, {{kSenderKey, addressOf(this)}});
}

void VOlfRecentFontMgr::onIpcMessage(const QVariantMap &payload)
{
    if (payload.value(kSenderKey).toLongLong() == addressOf(this))
        return;
    forgetSyncState();
    requestSyncSwitch([this](bool) { emit sigFontsChanged(); });
}

void VOlfRecentFontMgr::loadPushFonts(const QString &userId)
{
    if (userId.isEmpty())
        return;
    m_pushFonts = readQueue(userId);
    if (QDateTime::currentSecsSinceEpoch() - m_pushFonts.lastPushTime >= kPushIntervalSecs)
        pushQueue({});
}

void VOlfRecentFontMgr::savePushFonts(const QString &userId) const
{
    writeQueue(userId, m_pushFonts);
}

void VOlfRecentFontMgr::pushQueue(Callback callback)
{
    const QList<RecentFontData> sent = m_pushFonts.items;
    if (sent.isEmpty())
        return answer(callback, true);
    QList<recentsync::FontUse> uses;
    for (const RecentFontData &entry : sent)
        uses.append({entry.font.name, entry.font.id.toLongLong()});

    const ApiRequest request = recentsync::upload(appTypeCode(), VDcInfoCDetail::getHdid(), uses);
    recentsync::send(request, this, [this, owner = m_userId, sent, callback](const Reply &reply) {
        if (reply.isAccepted())
            onPushAccepted(owner, sent);
        answer(callback, reply.isAccepted() && !reply.isForAnotherUser());
    });
}

void VOlfRecentFontMgr::onPushAccepted(const QString &userId, const QList<RecentFontData> &sent)
{
    if (userId == m_userId) {
        markPushed(m_pushFonts, sent);
        savePushFonts(userId);
        return;
    }
    // Somebody else has logged in meanwhile, and the sender's queue is back in its store.
    RecentFontPushQueue queue = readQueue(userId);
    markPushed(queue, sent);
    writeQueue(userId, queue);
}

void VOlfRecentFontMgr::refreshServerFonts()
{
    requestServerFonts([this](bool stored) {
        if (stored && m_syncEnabled)
            applyServerData();
    });
}

void VOlfRecentFontMgr::requestServerFonts(Callback callback)
{
    recentsync::send(recentsync::readList(appTypeCode()), this, [callback](const Reply &reply) {
        if (reply.object.value("data").toArray().isEmpty() || reply.userId.isEmpty())
            return answer(callback, false);
        vrt::vcc::flushWrite(serverListKey(), reply.body, {reply.userId});
        answer(callback, !reply.isForAnotherUser());
    });
}

void VOlfRecentFontMgr::applyServerData()
{
    const QString userId = getUserId();
    if (userId.isEmpty())
        return;
    const QJsonArray data = readUserJson(serverListKey(), userId).value("data").toArray();
    if (data.isEmpty())
        return;

    EntriesByName entries;
    QStringList ids;
    for (const QJsonValue &element : data) {
        RecentFontData entry;
        entry.font.name = element["font_name"].toString();
        entry.ts = element["update_time"].toVariant().toLongLong();
        const qint64 id = element["font_id"].toVariant().toLongLong();
        if (id > 0)
            ids.append(QString::number(id));
        if (id > 0 || isFontInstalledInService(entry.font.name))
            entries.insert(entry.font.name, entry);
    }
    if (ids.isEmpty())
        setServerFonts(entries);
    else
        completeFromCatalogue(entries, ids);
}

// The server's list only names its online fonts; the catalogue has the rest of their records.
void VOlfRecentFontMgr::completeFromCatalogue(EntriesByName entries, const QStringList &ids)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    ComPtr<IVPlumeFontQuery> query;
    if (!service || FAILED(service->createIdQuery(ids, query.put())) || !query)
        return;
    const QString userId = getUserId();
    query->start(
        VContextBinder(this, [this, entries, userId](const IVPlumeFontQuery::Result &result) mutable {
            if (result.code != 0 || userId != getUserId() || !m_syncEnabled)
                return;
            for (const PlumeFont &font : result.fonts)
                entries[font.name].font = font;
            setServerFonts(entries);
        }));
}

void VOlfRecentFontMgr::setServerFonts(const EntriesByName &entries)
{
    m_serverFonts = entries.values();
    emit sigFontsChanged();
}
