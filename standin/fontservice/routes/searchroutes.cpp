#include "fontservice/routes/routes.h"

namespace fontservice {
namespace {

constexpr int kRecommendedCount = 8;

// The family whose name finds the most fonts.
QString hotWord(const Catalogue &catalogue)
{
    QHash<QString, int> sizes;
    QString largest;
    for (const Font &font : catalogue.fonts()) {
        const int size = ++sizes[font.family];
        if (size > sizes.value(largest))
            largest = font.family;
    }
    return largest;
}

} // namespace

void addSearchRoutes(Service &service)
{
    service.route("GET", "/proxy/cloudfont/pc/v1/search_no_result_recommend", Access::Anyone,
                  [&service](const Request &) {
                      return Reply::ok(service.toJson(service.catalogue().fonts().mid(0, kRecommendedCount)));
                  });

    service.route("POST", "/dce/exec/api/market/activity", Access::Anyone, [&service](const Request &) {
        const QJsonArray words{QJsonObject{{"keyword", hotWord(service.catalogue())}}};
        const QJsonObject element{{"strategy", "largest_family"}, {"data", QJsonObject{{"words", words}}}};
        const QJsonObject config{{"material", QJsonArray{QJsonObject{{"element", element}}}}};
        return Reply::ok(QJsonArray{QJsonObject{{"mk_key", "mk-hot-word"}, {"config", config}}});
    });
}

} // namespace fontservice
