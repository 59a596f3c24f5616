#pragma once

#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/network/urls.h"

#include <QJsonObject>
#include <QVariantMap>

// One request to the store's API host, sent through the host's HTTP service.
class ApiRequest
{
public:
    static ApiRequest get(const QString &path);
    static ApiRequest post(const QString &path, const QJsonObject &body);
    static ApiRequest put(const QString &path, const QJsonObject &body);

    ApiRequest &addQueryItem(const QString &name, const QString &value);
    ApiRequest &addHeader(const QString &name, const QString &value);
    // Tells the HTTP service which plug-in is asking.
    ApiRequest &namePlugin();

    // Calls exactly one of the two, on the GUI thread. Without an HTTP service that is onFailure, at once and
    // with the error code 0. Bind both to their receiver.
    void send(IVPlumeNetWork::SuccessCallback onReply, IVPlumeNetWork::FailureCallback onFailure) const;

private:
    ApiRequest(IVPlumeNetWork::Method method, const QString &path);
    ApiRequest &setBody(const QJsonObject &body);

    IVPlumeNetWork::Method m_method;
    QString m_path;
    QueryItems m_query;
    QVariantMap m_headers;
    QVariantMap m_options;
};
