#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QObject;

// The number by which the service knows desktop clients, and the most recommendations that it is asked for.
constexpr int kCataloguePlatform = 8;
constexpr int kRecommendLimit = 100;

// The address that serves recommendations and searches.
QUrl buildRecommendUrl();
// The body that asks for the list at a position; the application's name is appended to the prefix.
QJsonObject buildRecommendRequestBody(const QString &positionPrefix);

// One request to the font service's catalogue.
class CatalogueRequest
{
public:
    using Query = QList<QPair<QString, QString>>;
    using ReplyHandler = std::function<void(const QByteArray &)>;
    using FailureHandler = std::function<void(const DownloadFailInfo &)>;

    static CatalogueRequest getRecommend(const Query &query);
    static CatalogueRequest postRecommend(const QJsonObject &body);
    static CatalogueRequest getRecentCloudFonts(const Query &query);
    static CatalogueRequest getFilterList();

    CatalogueRequest withTimeout(int timeoutMs) const { return {m_url, m_options, timeoutMs}; }

    // A handler runs on the GUI thread, and only while `context` lives. Without the host's HTTP service the
    // result is false and neither runs.
    bool send(QObject *context, ReplyHandler onReply, FailureHandler onFailure = {}) const;

private:
    CatalogueRequest(const QUrl &url, const QVariantMap &options, int timeoutMs);

    QUrl m_url;
    QVariantMap m_options;
    int m_timeoutMs;
};
