#include "recent/volrecentfontsynclogicserver.h"

#include "foundation/appkind.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vrt.h"
#include "recent/recentsyncprotocol.h"
#include "recent/volrecentfontrecords.h"

using recentsync::Reply;

namespace {

auto answerWhetherAccepted(VOlRecentFontSyncLogicServer::Callback callback)
{
    return [callback = std::move(callback)](const Reply &reply) {
        callback(reply.isAccepted() && !reply.isForAnotherUser());
    };
}

} // namespace

VOlRecentFontSyncLogicServer::VOlRecentFontSyncLogicServer(QObject *parent)
    : QObject(parent)
    , m_appCode(appTypeCode())
    , m_appName(vrt::appName())
{}

void VOlRecentFontSyncLogicServer::requestCloudSwitch(FlagCallback callback)
{
    recentsync::send(recentsync::readSwitch(), this, [callback](const Reply &reply) {
        const std::optional<bool> on = reply.switchState();
        const bool ok = on && !reply.isForAnotherUser();
        callback(ok, ok && *on);
    });
}

void VOlRecentFontSyncLogicServer::enableCloudSwitch(Callback callback)
{
    recentsync::send(recentsync::writeSwitch(true), this, answerWhetherAccepted(std::move(callback)));
}

void VOlRecentFontSyncLogicServer::requestLateUse(Callback callback, bool guide)
{
    const QString key = recentStoreKey(m_appName, guide ? RecentStore::ServerGuide : RecentStore::Server);
    recentsync::send(recentsync::readList(m_appCode), this, [callback, key](const Reply &reply) {
        const QJsonValue data = reply.object.value("data");
        if (data.isUndefined() || data.isNull() || reply.userId.isEmpty() || reply.isForAnotherUser())
            return callback(false);
        vrt::vcc::setValue(key, reply.body, {reply.userId});
        callback(true);
    });
}

void VOlRecentFontSyncLogicServer::uploadLateUse(const RecentFontRecordList &records, Callback callback)
{
    QList<recentsync::FontUse> uses;
    for (const RecentFontRecordPtr &record : records) {
        if (record->count > 0)
            uses.append({record->font_name, record->font_id, record->count});
    }
    if (uses.isEmpty())
        return callback(true);
    recentsync::send(recentsync::upload(m_appCode, records.first()->origin, uses), this,
                     answerWhetherAccepted(std::move(callback)));
}

void VOlRecentFontSyncLogicServer::requestIsCloudSync(FlagCallback callback)
{
    const ApiRequest request = recentsync::askForCloudRecords(m_appCode, machineOrigin());
    recentsync::send(request, this, [callback](const Reply &reply) {
        const bool ok = reply.object.contains("data") && !reply.isForAnotherUser();
        callback(ok, ok && reply.object.value("data").toInt() == 1);
    });
}
