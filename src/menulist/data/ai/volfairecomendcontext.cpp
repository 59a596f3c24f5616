#include "menulist/data/ai/volfairecomendcontext.h"

#include "controller/catalogue/cataloguerequest.h"
#include "foundation/appkind.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumebase/ivplumebase.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"
#include "foundation/network/apirequest.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "foundation/usage/usageevents.h"

#include <QJsonArray>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace {

constexpr int kFontResourceKey = 3;
constexpr int kItemLimit = 30;

constexpr char kPublicKeySetting[] = "AiRecommendPublicKey";
constexpr char kKeyVersionSetting[] = "AiRecommendKeyVersion";
constexpr char kDefaultKeyVersion[] = "12559803";

constexpr char kServiceError[] = "service_error";
constexpr char kTimeoutError[] = "timeout";
constexpr char kNothingRecommendedError[] = "recommend_null";

enum SaleMode { FreeOfCharge = 1, ForBusiness = 10 };

int fontTypeOf(int saleMode)
{
    switch (saleMode) {
    case FreeOfCharge:
        return PlumeFont::Free;
    case ForBusiness:
        return PlumeFont::Vip | PlumeFont::Business;
    default:
        return PlumeFont::Vip;
    }
}

// The text in a form that only the service can read. Without the means for that, it stays on this machine.
std::optional<QJsonObject> sealed(const QString &text)
{
    IVPlumeBase *base = getPlumeBase();
    const QString publicKey = pluginSettingValue(kPublicKeySetting).toString();
    if (!base || publicKey.isEmpty())
        return std::nullopt;
    QVariantMap envelope;
    base->encryptWithKey(text, publicKey,
                         pluginSettingValue(kKeyVersionSetting, kDefaultKeyVersion).toString(), envelope);
    return QJsonObject::fromVariantMap({{"kv", envelope.value("kv")},
                                        {"encrypt_data", envelope.value("en")},
                                        {"token", envelope.value("sk")}});
}

} // namespace

VOlfAiRecomendContext::VOlfAiRecomendContext(const QString &docInfo)
    : m_docInfo(docInfo)
    , m_recommendId(QUuid::createUuid().toString(QUuid::Id128))
{}

void VOlfAiRecomendContext::request()
{
    ApiRequest::post(endpoints::kRecommendResources, requestBody())
        .send(VContextBinder(this, [this](const QByteArray &body) { onReply(body); }),
              VContextBinder(this, [this](const DownloadFailInfo &failure) { onFailure(failure); }));
}

QJsonObject VOlfAiRecomendContext::requestBody() const
{
    QJsonObject body{{"scene_id", m_positionId},
                     {"resource_key", kFontResourceKey},
                     {"offset", 0},
                     {"limit", kItemLimit},
                     {"platform", kCataloguePlatform},
                     {"recommend_id", m_recommendId},
                     {"policy_params", QJsonObject{{"policy", "ai_recommender"}}}};
    if (isWriterApp() || isSpreadsheetApp() || isPresentationApp())
        body.insert("mb_app", appTypeCode());
    if (const std::optional<QJsonObject> document = sealed(m_docInfo))
        body.insert("doc_property", *document);
    return body;
}

void VOlfAiRecomendContext::onReply(const QByteArray &body)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(body);
    const QJsonObject data = reply.value("data").toObject();
    if (reply.value("result").toString() != "ok" || data.isEmpty())
        return finish(kServiceError);

    const QJsonObject output = data.value("ai_output").toObject();
    const QJsonArray intentions = output.value("intentions").toArray();
    const QJsonArray items = data.value("items").toArray();
    if (intentions.isEmpty() || items.isEmpty())
        return finish(kNothingRecommendedError);

    for (const QJsonValue &intention : intentions)
        m_allIntentions.append(intention.toString());
    m_shownIntentions = m_allIntentions;
    m_policy = data.value("policy").toString();
    m_think = output.value("think").toString();
    readFonts(items);
    pruneIntentions();
    finish({});
}

void VOlfAiRecomendContext::onFailure(const DownloadFailInfo &failure)
{
    finish(failure.errorCode == DownloadFailInfo::Timeout ? kTimeoutError : kServiceError);
}

void VOlfAiRecomendContext::readFonts(const QJsonArray &items)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    if (!service)
        return;
    for (const QJsonValue &item : items) {
        QList<PlumeFont> fonts;
        if (FAILED(service->fontsFromJson(QJsonArray() << item, &fonts)) || fonts.isEmpty())
            continue;
        PlumeFont &font = fonts.first();
        if (service->isFontInstalled(font.name))
            continue;
        font.policy = m_policy;
        font.type = fontTypeOf(item["sale_mode"].toInt());
        const QString intention = item["intention"].toString();
        m_fontsByIntention[intention].append({font, intention, item["score"].toDouble()});
    }
}

void VOlfAiRecomendContext::finish(const QString &error)
{
    // A receiver may make the manager let go of this context.
    const auto self = shared_from_this();
    m_error = error;
    m_state = error.isEmpty() ? State::Succeeded : State::Failed;
    if (m_state == State::Succeeded)
        emit sigSuccess();
    else
        emit sigFailed(error);
    report();
}

void VOlfAiRecomendContext::report() const
{
    if (!menulistconfig::enableAIDocInfoReport())
        return;
    QMap<QString, QString> fields{
        {"recommend_id", m_recommendId},
        {"comp", vrt::appName()},
        {"tab_name", m_allIntentions.isEmpty() ? "unknown" : m_allIntentions.join('|')},
        {"fallback_recommend_source", m_error},
        {"policy", m_policy},
        {"func_version", "2026.01"}};
    if (vrt::vcmc::support("PlumeReportKeyword")) {
        fields.insert("user_text", m_docInfo);
        fields.insert("keyword", m_think);
    }
    postGeneralEventMap("plume_font_display", fields);
}

QList<VOlfAiRecommendFont> VOlfAiRecomendContext::currentFonts() const
{
    QList<VOlfAiRecommendFont> fonts;
    for (const QString &intention : m_shownIntentions)
        fonts += m_fontsByIntention.value(intention).mid(0, menulistconfig::onlineFontViewMaxItemCount());
    return fonts;
}

void VOlfAiRecomendContext::removeFont(const QString &name)
{
    if (name.isEmpty())
        return;
    const auto isNamed = [&name](const VOlfAiRecommendFont &entry) { return entry.font.name == name; };
    for (QList<VOlfAiRecommendFont> &fonts : m_fontsByIntention)
        fonts.erase(std::remove_if(fonts.begin(), fonts.end(), isNamed), fonts.end());
}

void VOlfAiRecomendContext::pruneIntentions()
{
    for (const QString &intention : QStringList(m_shownIntentions)) {
        if (m_fontsByIntention.value(intention).size() >= menulistconfig::onlineFontViewMaxItemCount())
            continue;
        m_fontsByIntention.remove(intention);
        m_shownIntentions.removeAll(intention);
    }
}
