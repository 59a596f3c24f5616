/*
 * Collects the path, query, headers and options of one API call and turns them into a single call
 * of the host's HTTP service. The factory functions fix the method, and post and put also attach a
 * JSON body; chained setters add the rest before send. Sending works on a copy of the options and
 * leaves the request itself unchanged.
 */
#include "foundation/network/apirequest.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/hostservices.h"
#include "foundation/network/replybounds.h"

namespace {

constexpr int kTimeoutMs = 5000;
constexpr int kRetries = 0;
constexpr int kPriority = 1;

} // namespace

ApiRequest::ApiRequest(IVPlumeNetWork::Method method, const QString &path) : m_method(method), m_path(path) {}

ApiRequest ApiRequest::get(const QString &path)
{
    return {IVPlumeNetWork::Get, path};
}

ApiRequest ApiRequest::post(const QString &path, const QJsonObject &body)
{
    return ApiRequest(IVPlumeNetWork::Post, path).setBody(body);
}

ApiRequest ApiRequest::put(const QString &path, const QJsonObject &body)
{
    return ApiRequest(IVPlumeNetWork::Put, path).setBody(body);
}

ApiRequest &ApiRequest::setBody(const QJsonObject &body)
{
    // The body travels as UTF-8 bytes in the options, so its content type has to be declared along
    // with it.
    m_options.insert("data", JsonHelper::convertQJsonToString(body).toUtf8());
    return addHeader("Content-Type", "application/json");
}

ApiRequest &ApiRequest::addQueryItem(const QString &name, const QString &value)
{
    // Appended to a list, so a repeated name stays in the query twice and the order of calls is
    // kept. A repeated header name replaces the earlier value instead.
    m_query.append({name, value});
    return *this;
}

ApiRequest &ApiRequest::addHeader(const QString &name, const QString &value)
{
    m_headers.insert(name, value);
    return *this;
}

ApiRequest &ApiRequest::namePlugin()
{
    m_options.insert("plgName", QString(kModuleName));
    return *this;
}

void ApiRequest::send(IVPlumeNetWork::SuccessCallback onReply,
                      IVPlumeNetWork::FailureCallback onFailure) const
{
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network) {
        DownloadFailInfo failure;
        failure.errorCode = 0;
        onFailure(failure);
        return;
    }
    QVariantMap options = m_options;
    // Inserted at sending, so every request carries the bound of 16 * 1024 * 1024 = 16,777,216
    // bytes, whatever was set before.
    options.insert("maxBytes", replybounds::kMaxAnswerBytes);
    if (!m_headers.isEmpty())
        options.insert("header", m_headers);
    network->request(apiUrl(m_path, m_query), options, m_method, std::move(onReply), std::move(onFailure),
                     kTimeoutMs, kRetries, kPriority);
}
