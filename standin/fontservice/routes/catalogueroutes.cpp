#include "fontservice/routes/routes.h"

namespace fontservice {

void addCatalogueRoutes(Service &service)
{
    const auto fontsAskedFor = [&service](const Request &request) {
        return service.catalogue().byIds(request.param("ids").split(':'));
    };

    service.route("GET", "/catalogue", Access::Anyone, [&service, fontsAskedFor](const Request &request) {
        const QVector<Font> fonts = request.query.contains("ids")
                                        ? fontsAskedFor(request)
                                        : service.catalogue().search(request.param("keyword"));
        const int limit = request.param("limit").toInt();
        const QVector<Font> page = fonts.mid(request.param("offset").toInt(), limit > 0 ? limit : -1);
        return Reply::ok(QJsonObject{{"total", fonts.size()}, {"items", service.toJson(page)}});
    });

    service.route("GET", "/deliver/preview/v1/infos", Access::Anyone,
                  [&service, fontsAskedFor](const Request &request) {
                      return Reply::ok(service.toJson(fontsAskedFor(request)));
                  });

    service.route("GET", "/download/v1/cloudfont", Access::SignedIn, [&service](const Request &request) {
        const Font *font = service.catalogue().byId(request.param("id").toLongLong());
        if (!font)
            return Reply::error(404, "no such font");
        service.accounts().addOwnedFont(request.user, font->id);
        return Reply::ok(service.toJson(*font));
    });

    service.route("GET", "/download/v1/freefont", Access::Anyone, [&service](const Request &request) {
        const Font *font = service.catalogue().byId(request.param("id").toLongLong());
        if (!font)
            return Reply::error(404, "no such font");
        return font->isVip ? Reply::error(401, "this font needs an account")
                           : Reply::ok(service.toJson(*font));
    });
}

} // namespace fontservice
