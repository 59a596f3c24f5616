#include "fontservice/routes/routes.h"

namespace fontservice {
namespace {

struct Activity
{
    QString position;
    int id;
    QString name;
    QJsonObject content;
};

// The bubbles name no texts, so the add-on shows its own, in the user's language.
const Activity kActivities[] = {
    {"AUTOPCYZTXLYCMBYDQP2698", 101, "Font sets guide", {{"isShowBubble", true}}},
    {"PCYZTXLYCBMXZQP1001", 102, "Font set download guide", {{"isShowBubble", true}}},
    {"ZTXLXBZYTBICPZ1001", 103, "Row icons", {{"homepageStyle", 3}, {"rightColumnStyle", 3}}},
};

} // namespace

void addActivityRoutes(Service &service)
{
    service.route("GET", "/activities", Access::Anyone, [](const Request &request) {
        QJsonArray found;
        for (const Activity &activity : kActivities) {
            if (activity.position != request.param("position"))
                continue;
            const QJsonObject ad{{"name", activity.name}, {"content", activity.content}};
            found << QJsonObject{
                {"id", activity.id}, {"mk_key", QString("mk-%1").arg(activity.id)}, {"ads", QJsonArray{ad}}};
        }
        return Reply::ok(found);
    });
}

} // namespace fontservice
