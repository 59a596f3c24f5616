#include "menulist/data/volfconfigrequester.h"

#include "controller/catalogue/cataloguerequest.h"
#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"
#include "foundation/network/apirequest.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "menulist/data/bubbles/vbubblewidgetbase.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QCoreApplication>

#include <optional>
#include <set>

namespace {

using Activities = QList<plume::ActivityData>;

constexpr char kGuideBubblePosition[] = "AUTOPCYZTXLYCMBYDQP2698";
constexpr char kDownloadBubblePosition[] = "PCYZTXLYCBMXZQP1001";
constexpr char kPanelIconPosition[] = "ZTXLXBZYTBICPZ1001";

constexpr char kBasePanelIconKey[] = "zedadedor/plugins/glyphora/v2/basepanelicon";
constexpr char kFontSetsPanelIconKey[] = "zedadedor/plugins/glyphora/v2/fontsetpanelicon";
constexpr int kMaxPanelIconFailures = 4;

constexpr int kFloorLimit = 25;

QString floorPosition()
{
    static const QHash<QString, QString> positions = {{"orb", "NRSYYMLCPCYZTXLYCMBCJZTWORD"},
                                                      {"tbl", "NRSYYMLCPCYZTXLYCMBCJZTEXCEL"},
                                                      {"sld", "NRSYYMLCPCYZTXLYCMBCJZTPPT"},
                                                      {"pdf", "NRSYYMLCPCYZTXLYCMBCJZTPDF"}};
    return positions.value(vrt::appName());
}

ApiRequest floorRequest(const QString &position)
{
    const QJsonObject body{{"filter_info", QJsonObject{{"platform", QString::number(kCataloguePlatform)}}},
                           {"hdid", VDcInfoCDetail::getHdid()},
                           {"limit", kFloorLimit},
                           {"offset", 0},
                           {"platform", kCataloguePlatform},
                           {"position", position},
                           {"with_total", "true"}};
    const QString clientType =
        QCoreApplication::instance() ? "pc" + QCoreApplication::applicationName() : QString();
    return ApiRequest::post(endpoints::kPageFloor, body)
        .addHeader("X-Plume-Version", "3.0")
        .addHeader("X-Client-Type", clientType)
        .addHeader("X-Client-Version", VDcInfoCDetail::getVersion())
        .addHeader("Cookie", getLoginCookie());
}

DownloadFailInfo failureSaying(const QString &message)
{
    DownloadFailInfo failure;
    failure.errorMsg = message;
    return failure;
}

// Without the activity service nothing is asked and nobody is called.
void requestActivities(QObject *context, const QString &position, IVPlumeActivityService::Callback callback)
{
    IVPlumeCoreLite *core = getPlumeCoreLite();
    if (IVPlumeActivityService *service = core ? core->activityService() : nullptr)
        service->requestActivities(context, position, VContextBinder(context, std::move(callback)));
}

const plume::ActivityData::Ad *firstAd(const Activities &activities)
{
    if (activities.isEmpty() || activities.first().ads.isEmpty())
        return nullptr;
    return &activities.first().ads.first();
}

QString bubblePosition(BubbleType type)
{
    return type == BubbleType::Guide ? kGuideBubblePosition : kDownloadBubblePosition;
}

BubbleConfig defaultBubbleConfig(BubbleType type)
{
    BubbleConfig config;
    if (type == BubbleType::Guide) {
        config.titleText = VBubbleWidgetBase::tr("Still worried about choosing fonts?");
        config.mainText =
            VBubbleWidgetBase::tr("A new font collection is online, quickly use the font collection styles "
                                  "for official documents, speeches, creativity, etc.");
        config.acceptText = VBubbleWidgetBase::tr("Check Now");
    } else {
        config.titleText = VBubbleWidgetBase::tr("One-click download of professional font sets");
        config.mainText =
            VBubbleWidgetBase::tr("After using fonts, every document becomes more aesthetically pleasing and "
                                  "the details are handled more delicately");
        config.acceptText = VBubbleWidgetBase::tr("Download Now");
    }
    config.reportParams = {
        {"ad_id", bubblePosition(type)}, {"ad_name", {}}, {"activity_id", {}}, {"mk_key", {}}};
    return config;
}

BubbleConfig bubbleConfigFrom(const Activities &activities, BubbleType type)
{
    BubbleConfig config = defaultBubbleConfig(type);
    const plume::ActivityData::Ad *ad = firstAd(activities);
    if (!ad)
        return config;
    config.isShowBubble = ad->content.value("isShowBubble").toBool(config.isShowBubble);
    config.titleText = ad->content.value("titleText").toString(config.titleText);
    config.mainText = ad->content.value("mainText").toString(config.mainText);
    config.acceptText = ad->content.value("acceptText").toString(config.acceptText);
    config.reportParams.insert("ad_name", ad->name);
    config.reportParams.insert("activity_id", QString::number(activities.first().id));
    config.reportParams.insert("mk_key", activities.first().mk_key);
    return config;
}

// Empty for a type without a flag.
QString bubbleFlagKey(BubbleType type)
{
    switch (type) {
    case BubbleType::Guide:
        return "zedadedor/plugins/glyphora/v2/guidebubble";
    case BubbleType::Download:
        return "zedadedor/plugins/glyphora/v2/downloadbubble";
    }
    return {};
}

std::optional<TypeIcon> toTypeIcon(int value)
{
    if (value < NoTypeIcon || value > FreeTagTypeIcon)
        return std::nullopt;
    return TypeIcon(value);
}

TypeIcon storedTypeIcon(const QString &key)
{
    return toTypeIcon(vrt::vcc::flushRead(key).toInt()).value_or(TypeIconStyle3);
}

// The bubbles shown in this process, known before their flags reach the stores.
std::set<BubbleType> &shownBubbles()
{
    static std::set<BubbleType> shown;
    return shown;
}

} // namespace

VOlfConfigRequester::VOlfConfigRequester(QObject *parent)
    : QObject(parent)
    , m_basePanelIconType(storedTypeIcon(kBasePanelIconKey))
    , m_fontSetsPanelIconType(storedTypeIcon(kFontSetsPanelIconKey))
{}

void VOlfConfigRequester::requestPanelIconConfig()
{
    if (m_panelIconConfigured || m_panelIconFailCount >= kMaxPanelIconFailures)
        return;
    requestActivities(this, kPanelIconPosition, [this](const Activities &activities) {
        const plume::ActivityData::Ad *ad = firstAd(activities);
        onPanelIconConfig(ad ? ad->content : QJsonObject());
    });
}

void VOlfConfigRequester::onPanelIconConfig(const QJsonObject &styles)
{
    const std::optional<TypeIcon> base = toTypeIcon(styles.value("homepageStyle").toInt());
    const std::optional<TypeIcon> fontSets = toTypeIcon(styles.value("rightColumnStyle").toInt());
    if (!base || !fontSets) {
        ++m_panelIconFailCount;
        return;
    }
    storewrites::write([base = int(*base), fontSets = int(*fontSets)] {
        vrt::vcc::flushWrite(kBasePanelIconKey, base);
        vrt::vcc::flushWrite(kFontSetsPanelIconKey, fontSets);
    });
    if (std::exchange(m_basePanelIconType, *base) != *base)
        emit sigBasePanelIconTypeChanged(*base);
    if (std::exchange(m_fontSetsPanelIconType, *fontSets) != *fontSets)
        emit sigFontSetsPanelIconTypeChanged(*fontSets);
    m_panelIconConfigured = true;
}

void VOlfConfigRequester::applyTypeIconToItems(QObject *root, TypeIcon icon)
{
    if (!root)
        return;
    for (VOlfGalleryModelItem *item : root->findChildren<VOlfGalleryModelItem *>())
        item->setTypeIcon(icon);
}

void VOlfConfigRequester::requestFloor(std::function<void(const FloorList &)> onSuccess,
                                       std::function<void(DownloadFailInfo)> onFailure)
{
    const QString position = floorPosition();
    if (position.isEmpty())
        return onFailure(failureSaying("get app name error"));
    const auto onReply = [position, onSuccess, onFailure](const QByteArray &reply) {
        if (reply.isEmpty())
            return onFailure(failureSaying("respone data is empty"));
        const FloorList floors = parseFloorReply(reply, position);
        if (floors.isEmpty())
            return onFailure(failureSaying("floor data map is empty"));
        onSuccess(floors);
    };
    floorRequest(position).send(onReply, onFailure);
}

void VOlfConfigRequester::requestBubbleConfig(QObject *context, BubbleType type,
                                              std::function<void(const BubbleConfig &)> callback)
{
    if (!context)
        return;
    requestActivities(context, bubblePosition(type), [type, callback](const Activities &activities) {
        callback(bubbleConfigFrom(activities, type));
    });
}

// The flag is kept in two stores, and either may say that the bubble was shown.
bool VOlfConfigRequester::canShowBubble(BubbleType type)
{
    const QString key = bubbleFlagKey(type);
    if (key.isEmpty() || shownBubbles().count(type)
        || vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontOperationBubble"))
        return false;
    if (!vrt::vcc::flushRead(key, true).toBool()) {
        // This is asked at every opening of the list, and a write waits for the disk.
        if (pluginSettingValue(key, true).toBool())
            storewrites::write([key] { setPluginSettingValue(key, false); });
        return false;
    }
    return pluginSettingValue(key, true).toBool();
}

void VOlfConfigRequester::setBubbleShown(BubbleType type)
{
    const QString key = bubbleFlagKey(type);
    // The flag only ever goes from unseen to seen, so one write a process is enough.
    if (key.isEmpty() || !shownBubbles().insert(type).second)
        return;
    storewrites::write([key] {
        vrt::vcc::flushWrite(key, false);
        setPluginSettingValue(key, false);
    });
}
