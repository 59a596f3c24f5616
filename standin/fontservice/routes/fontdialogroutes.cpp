#include "fontservice/fontface.h"
#include "fontservice/routes/routes.h"

#include <QJsonArray>

namespace fontservice {
namespace {

Reply previewSubset(Service &service, const Request &request)
{
    const Font *font = service.catalogue().byId(request.param("fid").toLongLong());
    if (!font)
        return Reply::error(404, "no such font");
    return Reply::deferred([&service, font = *font, word = request.param("word")] {
        const std::shared_ptr<const FontFace> face = service.faces().faceOf(font);
        if (!face)
            return Reply::error(404, "no such font");
        const QByteArray subset = face->subset(word);
        return subset.isEmpty() ? Reply::error(500, "the font cannot be cut") : Reply{subset, "font/ttf"};
    });
}

Reply fontAddresses(Service &service, const Request &request)
{
    QJsonArray lists;
    for (const QJsonValue asked : request.json()["ids"].toArray()) {
        const Font *font = service.catalogue().byId(asked["id"].toVariant().toLongLong());
        if (!font)
            return Reply::json({{"code", 404}, {"msg", "no such font"}});
        service.accounts().addOwnedFont(request.user, font->id);
        lists << QJsonObject{{"mb_id", font->id},
                             {"resource_name", font->name + ".ttf"},
                             {"storage_url", service.url(QString("/files/fonts/%1.ttf").arg(font->id))}};
    }
    return Reply::json({{"code", 0}, {"data", QJsonObject{{"lists", lists}}}});
}

} // namespace

void addFontDialogRoutes(Service &service)
{
    service.route("GET", "/proxy/preview-font/subset/pc", Access::Anyone,
                  [&service](const Request &request) { return previewSubset(service, request); });
    service.route("POST", "/download/v2/adapter/cloudfont/2", Access::SignedIn,
                  [&service](const Request &request) { return fontAddresses(service, request); });
}

} // namespace fontservice
