#include "fontservice/routes/routes.h"
#include "fontservice/scenes.h"

#include <QSet>

#include <algorithm>

namespace fontservice {

namespace {

constexpr int kFontsInSet = 7;
constexpr int kIntentionCount = 3;
constexpr int kDefaultItemLimit = 30;

enum SaleMode { Free = 1, Vip = 2, Business = 10 };

Reply floors(const Request &request)
{
    QJsonArray floors;
    for (const Scene &scene : scenes()) {
        floors << QJsonObject{{"id", scene.id},
                              {"nodeCfgId", scene.id},
                              {"title", scene.title(request)},
                              {"content_package_id", QString::number(scene.id)},
                              {"content_package_type", 1},
                              {"backup_content_package_ids", QJsonArray()},
                              {"mk_key", QString("mk-floor-%1").arg(scene.id)}};
    }
    return Reply::ok(QJsonObject{{"children", QJsonArray{QJsonObject{{"children", floors}}}}});
}

std::optional<Reply> floorFonts(Service &service, const Request &request)
{
    if (!request.param("position").startsWith("NRSYYMLCPCYZTXLYCMBCJZT"))
        return std::nullopt;
    for (const Scene &scene : scenes()) {
        if (scene.id != request.param("content_package_id").toInt())
            continue;
        const QVector<Font> fonts = scene.rank(service.catalogue()).mid(0, kFontsInSet);
        return Reply::ok(QJsonObject{{"total", fonts.size()}, {"items", service.toJson(fonts)}});
    }
    return Reply::error(404, "no such content package");
}

// The scenes whose words the text uses most.
QVector<Scene> intentionsOf(const QString &text)
{
    const auto hits = [&text](const Scene &scene) {
        return text.count(QRegularExpression(scene.words, QRegularExpression::CaseInsensitiveOption));
    };
    QVector<Scene> sorted = scenes();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Scene &a, const Scene &b) { return hits(a) > hits(b); });
    return sorted.mid(0, kIntentionCount);
}

// Each intention gets more fonts than a client shows, because it leaves out those that are installed.
Reply recommendation(Service &service, const Request &request)
{
    const QJsonObject document = service.decrypt(request.json().value("doc_property").toObject());
    const QJsonValue general = document.value("general_data");
    const int share = request.json().value("limit").toInt(kDefaultItemLimit) / kIntentionCount;

    QStringList titles;
    QJsonArray items;
    QSet<qint64> taken;
    for (const Scene &scene :
         intentionsOf(general["doc_name"].toString() + ' ' + general["page_text"].toString())) {
        titles << scene.title(request);
        int place = 0;
        for (const Font &font : scene.rank(service.catalogue())) {
            if (place >= share || taken.contains(font.id))
                continue;
            taken << font.id;
            QJsonObject item = service.toJson(font);
            item["intention"] = titles.last();
            item["sale_mode"] = font.isBusiness ? Business : font.isVip ? Vip : Free;
            item["score"] = 1 - double(place++) / share;
            items << item;
        }
    }
    const QJsonObject output{{"intentions", QJsonArray::fromStringList(titles)},
                             {"think", titles.join(", ")}};
    return Reply::ok(QJsonObject{{"policy", "ai_recommender"}, {"ai_output", output}, {"items", items}});
}

} // namespace

void addSceneRoutes(Service &service)
{
    service.route("POST", "/deliver/page/v1/floor", Access::Anyone, floors);
    service.route("POST", "/deliver/meta/v1/rec", Access::Anyone,
                  [&service](const Request &request) { return floorFonts(service, request); });
    service.route("POST", "/deliver/distribution/v1/resources", Access::Anyone,
                  [&service](const Request &request) { return recommendation(service, request); });
}

} // namespace fontservice
