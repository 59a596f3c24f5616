/*
 * Builds the requests for the sync switch, the recent list and the cloud records, and reads their
 * replies. A caller passes a built request to send() and gets a Reply on success and on failure
 * alike, so it has to look at the reply to tell them apart. Each Reply carries the user who was
 * logged in at sending time.
 */
#include "recent/recentsyncprotocol.h"

#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/network/endpoints.h"

#include <QJsonArray>

namespace recentsync {

namespace {} // namespace

ApiRequest readSwitch()
{
    return ApiRequest::get(endpoints::kRecentSyncSwitch);
}

ApiRequest writeSwitch(bool on)
{
    return ApiRequest::put(endpoints::kRecentSyncSwitch, {{"state", on ? 1 : 0}});
}

ApiRequest readList(int appCode)
{
    return ApiRequest::get(endpoints::kRecentSyncList)
        .addQueryItem("app", QString::number(appCode))
        .addQueryItem("position", "second_menu");
}

ApiRequest upload(int appCode, const QString &origin, const QList<FontUse> &uses)
{
    QJsonArray list;
    for (const FontUse &use : uses)
        list.append(QJsonObject{{"count", use.count}, {"font_name", use.name}, {"font_id", use.fontId}});
    return ApiRequest::post(endpoints::kRecentSyncList,
                            {{"app", appCode}, {"origin", origin}, {"list", list}});
}

ApiRequest askForCloudRecords(int appCode, const QString &origin)
{
    return ApiRequest::get(endpoints::kRecentSyncCloudRecords)
        .addQueryItem("app", QString::number(appCode))
        .addQueryItem("origin", origin);
}

bool Reply::isAccepted() const
{
    // A failed request leaves the object empty, so it counts as not accepted.
    return object.value("result").toString() == "ok";
}

std::optional<bool> Reply::switchState() const
{
    if (!object.contains("data"))
        return std::nullopt;
    // Data without a state reads as 0 and so means off; only a reply with no data at all gives no
    // answer.
    return object.value("data").toObject().value("state").toInt() == 1;
}

bool Reply::isForAnotherUser() const
{
    return userId != getUserId();
}

void send(ApiRequest request, const QObject *context, std::function<void(const Reply &)> onDone)
{
    // Taken now rather than in the callbacks: asked there, it would name the present user and
    // isForAnotherUser() could not notice a change of login.
    const QString userId = getUserId();
    const auto onReply = [userId, onDone](const QByteArray &body) {
        onDone({userId, true, body, JsonHelper::convertByteArrayToQJson(body)});
    };
    const auto onFailure = [userId, onDone](const DownloadFailInfo &) { onDone({userId, false, {}, {}}); };
    request.namePlugin().send(VContextBinder(context, onReply), VContextBinder(context, onFailure));
}

} // namespace recentsync
