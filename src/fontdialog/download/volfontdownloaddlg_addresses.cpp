// The requests for the fonts' download addresses, one for each font.

#include "fontdialog/download/volfontdownloaddlg.h"

#include "controller/catalogue/cataloguerequest.h"
#include "fontdialog/download/volfontprogressbar.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vcommonhttpaccess.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUuid>

#include <algorithm>

namespace {

constexpr int kAddressTimeoutMs = 6000;

// The service knows this request by the presentation application's values, whichever application sends it.
QNetworkRequest addressRequest()
{
    const std::pair<const char *, QString> headers[] = {
        {"orb-plume-request-id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {"Cookie", getLoginCookie()},
        {"rmsp", makeRmsp(kModuleName)},
        {"Content-Type", "application/json"},
        {"X-Plume-Version", "3.0"},
        {"X-Client-Type", "pcsld"},
        {"X-Client-Entrance", "fonts_beautify"},
        {"X-Client-Version", VDcInfoCDetail::getVersion()},
        {"X-Client-Plugin-Version", VDcInfoCDetail::getVersion()},
    };
    QNetworkRequest request(QUrl(endpointAddress(endpoints::kDownloadAddresses)));
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value.toUtf8());
    return request;
}

QByteArray addressRequestBody(qint64 fontId)
{
    const QJsonObject body{{"ids", QJsonArray{QJsonObject{{"id", fontId}, {"rid", 0}}}},
                           {"guid", VDcInfoCDetail::getGuid()},
                           {"hdid", VDcInfoCDetail::getHdid()},
                           {"uuid", VDcInfoCDetail::getUuid()},
                           {"dist", VDcInfoCDetail::getMC()},
                           {"download_key", QUuid::createUuid().toString(QUuid::Id128)},
                           {"channel", "newpri_newest_0_resourcebtn"},
                           {"sub_channel", "pc_plume_meihua_unifyfont"},
                           {"client_type", "meihua_unifont"},
                           {"component", "sld_rtask_beautify"},
                           {"version", VDcInfoCDetail::getVersion()},
                           {"extra", QJsonObject{{"platform", kCataloguePlatform}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

bool isNetworkFailure(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::RemoteHostClosedError
           || error == QNetworkReply::HostNotFoundError || error == QNetworkReply::NetworkSessionFailedError;
}

// Empty for a file name that could lead out of the private font folder.
QString fontNameOfResource(const QString &fileName)
{
    const QString name = fileName.left(fileName.lastIndexOf('.'));
    return isSafeFontName(fileName) && isSafeFontName(name) && name != "." ? name : QString();
}

} // namespace

void VOlFontDownloadDlg::requestFontUrls(QList<qint64> ids, bool downloadAfter)
{
    m_progressBar->setError(false);
    m_progressBar->setValue(0);
    updateTexts();
    clearPendingRequests();
    m_orders.clear();

    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const qint64 id : qAsConst(ids))
        sendFontUrlRequest(id, downloadAfter);
}

void VOlFontDownloadDlg::sendFontUrlRequest(qint64 fontId, bool downloadAfter)
{
    VOlFontDownloadInfo order;
    order.fontId = fontId;
    m_orders << order;

    QNetworkReply *reply = m_network->post(addressRequest(), addressRequestBody(fontId));
    replybounds::abortBeyond(reply, replybounds::kMaxAnswerBytes);
    auto *access = new HttpAccess(reply, kAddressTimeoutMs, m_network);
    m_pendingRequests << access;
    connect(access, &HttpAccess::done, this,
            [this, fontId, downloadAfter](HttpAccess *done) { onFontUrlReply(done, fontId, downloadAfter); });
    access->go();
}

bool VOlFontDownloadDlg::parseFontUrlReply(const HttpAccess *access, bool &networkOk)
{
    networkOk = access->isTimeout() || !isNetworkFailure(access->errorCode());
    if (access->isTimeout() || !networkOk)
        return false;

    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(access->rawResult());
    const QJsonArray lists = reply["data"]["lists"].toArray();
    if (reply["code"].toInt(-1) != 0 || lists.isEmpty())
        return false;

    const QJsonObject font = lists.first().toObject();
    const int position = idsOf(m_orders).indexOf(font["mb_id"].toVariant().toLongLong());
    const QString name = fontNameOfResource(font["resource_name"].toString());
    if (position < 0 || name.isEmpty())
        return false;
    m_orders[position].fontName = name;
    m_orders[position].urls << font["storage_url"].toString();
    return true;
}

void VOlFontDownloadDlg::onFontUrlReply(HttpAccess *access, qint64 fontId, bool downloadAfter)
{
    bool networkOk = true;
    const bool isUsable = parseFontUrlReply(access, networkOk);
    m_pendingRequests.removeOne(access);
    access->deleteLater();

    const auto hasAddress = [](const VOlFontDownloadInfo &order) { return !order.urls.isEmpty(); };
    const bool isComplete = isUsable && std::all_of(m_orders.cbegin(), m_orders.cend(), hasAddress);
    if (isUsable && !isComplete && !m_pendingRequests.isEmpty())
        return;

    clearPendingRequests();
    if (!isComplete) {
        m_progressBar->setError(true);
        m_progressBar->setValue(100);
    } else if (downloadAfter) {
        downloadLater();
    }
    emit sigFontUrlRequestFinish(isComplete, networkOk, fontId);
}

void VOlFontDownloadDlg::clearPendingRequests()
{
    for (HttpAccess *access : std::exchange(m_pendingRequests, {})) {
        access->disconnect(this);
        access->deleteLater();
    }
}
