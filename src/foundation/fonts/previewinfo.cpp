/*
 * Asks the catalogue for font records over HTTP and passes them to a callback. A reply is parsed
 * into a list of records, and on the way a picture download is started for each record that names
 * a large preview not yet on disk. The request for a single font is the request for several with
 * one id.
 */
#include "foundation/fonts/previewinfo.h"

#include "controller/catalogue/volfontrecommendfont.h"
#include "controller/volfontcontroller.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/hostservices.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"

#include <QFile>
#include <QJsonArray>

namespace {

using FontList = QList<std::shared_ptr<VOlFontRecommendFont>>;

QUrl previewInfosUrl(const QStringList &ids)
{
    // The ids 12 and 34 travel as "12:34" in one parameter.
    return apiUrl(endpoints::kPreviewInfos,
                  {{"position", "PC_ORB_19_CLOUDFONT_INFOS"}, {"resource_key", "3"}, {"ids", ids.join(':')}});
}

void fetchLargePreview(const VOlFontRecommendFont &font)
{
    const QString path = previewImagePath(QString::number(font.m_fontID));
    if (!font.bigPreviewUrl.isEmpty() && !QFile::exists(path))
        downloadPreviewImage(path, font.bigPreviewUrl);
}

FontList readReply(const QByteArray &body)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(body);
    if (reply["result"].toString() != "ok" || !VOlFontController::instance())
        return {};
    FontList fonts;
    const QJsonArray elements = reply["data"].toArray();
    for (const QJsonValue &element : elements) {
        fonts.append(parseOnlineFontData(element.toObject()));
        fetchLargePreview(*fonts.last());
    }
    return fonts;
}

} // namespace

void requestPreviewInfos(const QStringList &ids, PreviewInfosCallback callback, int timeoutMs)
{
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network) {
        callback(false, {});
        return;
    }
    // The callback is captured by copy, because the reply may arrive after requestPreviewInfos has
    // returned.
    const auto onReply = [callback](const QByteArray &body) {
        const FontList fonts = readReply(body);
        // A reply whose result is not "ok", one without records and a missing controller all come
        // out of readReply as an empty list, and so report false.
        callback(!fonts.isEmpty(), fonts);
    };
    const auto onFailure = [callback](const DownloadFailInfo &) { callback(false, {}); };
    network->request(previewInfosUrl(ids), {{"maxBytes", replybounds::kMaxAnswerBytes}}, IVPlumeNetWork::Get,
                     onReply, onFailure, timeoutMs, 0, 1);
}

void requestFontPreviewInfo(const QString &id, FontPreviewInfoCallback callback, int timeoutMs)
{
    // On an empty list value(0) gives a null pointer, so a failed request passes null as its font.
    const auto takeFirst = [callback](bool ok, const FontList &fonts) { callback(ok, fonts.value(0)); };
    requestPreviewInfos({id}, takeFirst, timeoutMs);
}
