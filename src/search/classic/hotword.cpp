#include "search/classic/hotword.h"

#include "foundation/addoninfo.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"
#include "foundation/settings.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

struct Channel
{
    const char *appName;
    const char *code;
    int appCode;
};

constexpr Channel kChannels[] = {
    {"tbl", "ZTXLSS1001", 2},
    {"sld", "ZTXLSS1002", 3},
    {"orb", "ZTXLSS1003", 1},
    {"pdf", "ZTXLSS1004", 14},
};

constexpr char kBodyKey[] = "cacheData";
constexpr char kExpiryKey[] = "expireTimeSec";
constexpr int kCacheSeconds = 900;
constexpr int kTimeoutMs = 5000;
constexpr int kDesktopPlatform = 8;
constexpr int kFontResourceKey = 3;

const Channel *channelOfThisApplication()
{
    for (const Channel &channel : kChannels) {
        if (vrt::appName() == channel.appName)
            return &channel;
    }
    return nullptr;
}

QString cacheGroup(const QString &channelCode)
{
    return QStringList{kModuleName, "hotWord", channelCode}.join('/');
}

void writeHotWordCache(const QString &channelCode, const QByteArray &body)
{
    const QString group = cacheGroup(channelCode);
    setCommonPluginSettingValue(group, kBodyKey, body);
    setCommonPluginSettingValue(group, kExpiryKey, QDateTime::currentSecsSinceEpoch() + kCacheSeconds);
}

QVariantMap requestOptions(const Channel &channel)
{
    const QVariantMap body{{"app", channel.appCode},
                           {"channel_code", channel.code},
                           {"device", 1},
                           {"filter_info", QVariantMap{{"platform", QString::number(kDesktopPlatform)}}},
                           {"hdid", VDcInfoCDetail::getHdid()},
                           {"platform", kDesktopPlatform},
                           {"position", "pc_edit_cloudfont_hot"},
                           {"resourceKey", QVariantList{kFontResourceKey}},
                           {"search_word", ""},
                           {"size", 1},
                           {"version", VDcInfoCDetail::getVersion()}};
    const QVariantMap header{{"Content-Type", "application/json"}, {"rmsp", makeRmsp(kModuleName)}};
    return {{"header", header},
            {"data", JsonHelper::variantMapSerialize(body).toUtf8()},
            {"maxBytes", replybounds::kMaxAnswerBytes}};
}

} // namespace

void requestHotWord(QObject *context, std::function<void(const HotWord &)> onHotWord)
{
    const Channel *channel = channelOfThisApplication();
    if (!channel)
        return;
    if (const std::optional<HotWord> cached = parseHotWordReply(readHotWordCache(channel->code)))
        return onHotWord(*cached);
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network)
        return;

    const auto onReply = [channel, onHotWord](const QByteArray &body) {
        if (const std::optional<HotWord> word = parseHotWordReply(body)) {
            onHotWord(*word);
            writeHotWordCache(channel->code, body);
        }
    };
    network->request(QUrl(endpointAddress(endpoints::kHotWords)), requestOptions(*channel),
                     IVPlumeNetWork::Post, VContextBinder(context, onReply), {}, kTimeoutMs);
}

std::optional<HotWord> parseHotWordReply(const QByteArray &body)
{
    const QJsonValue entry = JsonHelper::convertByteArrayToQJson(body).value("data")[0];
    const QJsonValue element = entry["config"]["material"][0]["element"];
    const QJsonValue words = element["data"].isUndefined() ? element["text_list"] : element["data"]["words"];
    const QJsonObject word = words[0].toObject();
    if (word.isEmpty())
        return std::nullopt;
    return HotWord{word["keyword"].toString().trimmed(), element["strategy"].toString("manual"),
                   entry["mk_key"].toString()};
}

QByteArray readHotWordCache(const QString &channelCode)
{
    if (channelCode.isEmpty())
        return {};
    const QString group = cacheGroup(channelCode);
    if (commonPluginSettingValue(group, kExpiryKey).toLongLong() < QDateTime::currentSecsSinceEpoch())
        return {};
    return commonPluginSettingValue(group, kBodyKey).toByteArray();
}
