/*
 * Builds request addresses: a service key becomes a base address through the host's domain table,
 * and path and query follow it. apiUrl and endpointAddress both rest on domainUrl, so without an
 * application or a domain manager they give an address with no host. The scheme helpers work on
 * the text alone.
 */
#include "foundation/network/urls.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/nuolite/vdomainmgr.h"
#include "foundation/host/vshell/vxapplication.h"

#include <QUrlQuery>

QString domainUrl(const QString &serviceKey)
{
    const VCoreApplication *application = VCoreApplication::instance();
    const VDomainMgr *domains = application ? application->getDomainMgr() : nullptr;
    if (!domains)
        return {};
    // This key is not looked up itself: its address is the base address of kApiDomain with
    // "/proxy/client-mall" appended.
    if (serviceKey == QLatin1String("client-mall"))
        return domains->getDomainUrl(endpoints::kClientMall.serviceKey) + endpoints::kClientMall.path;
    return domains->getDomainUrl(serviceKey);
}

QString endpointAddress(const Endpoint &endpoint)
{
    return domainUrl(endpoint.serviceKey) + endpoint.path;
}

QString makeRmsp(const QString &moduleName)
{
    return QStringLiteral("pc_%1_app_%2_%3_%4")
        .arg(moduleName, VDcInfoCDetail::getVersion(), VDcInfoCDetail::getMC(), VDcInfoCDetail::getHdid());
}

// Item values are encoded here, so callers must pass them plain: "a+b" is sent as "a%2Bb", but a
// value encoded beforehand would have its "%" encoded again. Colons stay as they are.
QUrl apiUrl(const QString &path, const QueryItems &items)
{
    QUrlQuery query;
    query.addQueryItem("rmsp", makeRmsp(kModuleName));
    // QUrlQuery would pass a value's "+" and "%" on for the server to decode.
    for (const auto &[key, value] : items)
        query.addQueryItem(key, QUrl::toPercentEncoding(value, ":"));
    QUrl url(domainUrl(kApiDomain) + path);
    url.setQuery(query);
    return url;
}

QString ensureHttpScheme(const QString &address)
{
    return address.contains("http://") || address.contains("https://") ? address : "http://" + address;
}

QString ensureFileUrlScheme(const QString &address)
{
    const bool hasScheme =
        address.startsWith("file:///") || address.startsWith("http://") || address.startsWith("https");
    return address.isEmpty() || hasScheme ? address : "file:///" + address;
}
