/*
 * Turns each kind of question to the font service into an address, a map of options and a
 * time-out, and hands these to the host's HTTP service. The static functions only fill in a value,
 * and nothing leaves the process until send() is called. send() works out the HTTP method from the
 * options, adds the size limit for the answer and ties the handlers to the life of their context.
 */
#include "controller/catalogue/cataloguerequest.h"

#include "foundation/addoninfo.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"

namespace {

constexpr int kApiTimeoutMs = 15000;
constexpr int kFilterListTimeoutMs = 5000;

} // namespace

QUrl buildRecommendUrl()
{
    return apiUrl(endpoints::kRecommend);
}

// The whole position is put in capitals after the name is appended: with the prefix
// "orb_19_startlist_pos" and the application "orb" it reads "ORB_19_STARTLIST_POS_ORB".
QJsonObject buildRecommendRequestBody(const QString &positionPrefix)
{
    return {{"hdid", VDcInfoCDetail::getHdid()},
            {"position", QStringLiteral("%1_%2").arg(positionPrefix, vrt::appName()).toUpper()},
            {"platform", kCataloguePlatform},
            {"limit", kRecommendLimit},
            {"filter_info", QJsonObject{{"platform", QString::number(kCataloguePlatform)}}}};
}

CatalogueRequest::CatalogueRequest(const QUrl &url, const QVariantMap &options, int timeoutMs)
    : m_url(url)
    , m_options(options)
    , m_timeoutMs(timeoutMs)
{}

CatalogueRequest CatalogueRequest::getRecommend(const Query &query)
{
    return {apiUrl(endpoints::kRecommend, query), {{"plgName", kModuleName}}, kApiTimeoutMs};
}

CatalogueRequest CatalogueRequest::postRecommend(const QJsonObject &body)
{
    const QVariantMap options{{"plgName", kModuleName},
                              {"header", QVariantMap{{"Content-Type", "application/json"}}},
                              {"data", JsonHelper::convertVariantToString(body.toVariantMap())}};
    return {buildRecommendUrl(), options, kApiTimeoutMs};
}

CatalogueRequest CatalogueRequest::getRecentCloudFonts(const Query &query)
{
    return {apiUrl(endpoints::kRecentCloudFonts, query), {{"plgName", kModuleName}}, kApiTimeoutMs};
}

CatalogueRequest CatalogueRequest::getFilterList()
{
    return {QUrl(endpointAddress(endpoints::kFilterFonts)),
            {{"header", QVariantMap{{"Apiversion", "V3"}}}},
            kFilterListTimeoutMs};
}

bool CatalogueRequest::send(QObject *context, ReplyHandler onReply, FailureHandler onFailure) const
{
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network)
        return false;
    // Stays an empty callback when the caller gave no failure handler, so that no binder is
    // wrapped around an empty function.
    IVPlumeNetWork::FailureCallback failed;
    if (onFailure)
        failed = VContextBinder(context, std::move(onFailure));
    // The "data" option alone makes a request a POST, so a new kind of request that carries a body
    // must put it under that key.
    const int method = m_options.contains("data") ? IVPlumeNetWork::Post : IVPlumeNetWork::Get;
    QVariantMap options = m_options;
    options.insert("maxBytes", replybounds::kMaxAnswerBytes);
    network->request(m_url, options, method, VContextBinder(context, std::move(onReply)), failed,
                     m_timeoutMs);
    return true;
}
