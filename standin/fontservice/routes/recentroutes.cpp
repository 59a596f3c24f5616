#include "fontservice/routes/routes.h"

#include <QDateTime>

#include <algorithm>

namespace fontservice {

namespace {

constexpr char kSwitchKey[] = "recentSync";
constexpr qint64 kSecondsPerHour = 3600;

// What the demo accounts did on another machine. The third account has done nothing yet.
struct History
{
    QString user;
    bool syncIsOn;
    QStringList fontNames; // Newest first.
};
constexpr char kOtherMachine[] = "PC_laptop";
constexpr int kHotRecords = 2;

const History &historyOf(const QString &user)
{
    static const QVector<History> histories{
        {"1001",
         false,
         {"Kaushan Script", "Vollkorn", "DejaVu Serif", "Comfortaa", "Lato", "Dancing Script", "Fira Code",
          "Quicksand", "Cabin", "Open Sans", "League Spartan", "Smiley Sans Oblique", "Lobster Two",
          "Yanone Kaffeesatz", "Dustismo", "Swift", "Balker"}},
        {"1002",
         true,
         {"Smiley Sans Oblique", "AR PL KaitiM GB", "WenQuanYi Micro Hei", "AR PL SungtiL GB", "Fira Code"}},
    };
    static const History none{{}, false, {}};
    const auto found = std::find_if(histories.begin(), histories.end(),
                                    [&](const History &history) { return history.user == user; });
    return found == histories.end() ? none : *found;
}

QJsonObject newRecord(const QString &name, qint64 fontId, qint64 time)
{
    return {{"font_name", name},   {"font_id", fontId}, {"add_time", time},
            {"update_time", time}, {"count", 0},        {"is_hot", false}};
}

QJsonArray demoRecords(const Catalogue &catalogue, const QString &user)
{
    QJsonArray records;
    qint64 time = QDateTime::currentSecsSinceEpoch();
    for (const QString &name : historyOf(user).fontNames) {
        const Font *font = catalogue.byName(name);
        time -= kSecondsPerHour;
        QJsonObject record = newRecord(name, font ? font->id : 0, time);
        record["count"] = 1;
        record["is_hot"] = records.size() < kHotRecords;
        record["origin"] = kOtherMachine;
        records << record;
    }
    return records;
}

// Each application has a list of its own.
QString listKey(const Request &request)
{
    return "recentFonts" + request.param("app");
}

QJsonArray records(Service &service, const Request &request)
{
    Accounts &accounts = service.accounts();
    if (accounts.value(request.user, listKey(request)).isUndefined())
        accounts.setValue(request.user, listKey(request), demoRecords(service.catalogue(), request.user));
    return accounts.value(request.user, listKey(request)).toArray();
}

Reply readSwitch(Service &service, const Request &request)
{
    const bool on =
        service.accounts().value(request.user, kSwitchKey).toBool(historyOf(request.user).syncIsOn);
    return Reply::ok(QJsonObject{{"state", on ? 1 : 0}});
}

Reply writeSwitch(Service &service, const Request &request)
{
    service.accounts().setValue(request.user, kSwitchKey, request.param("state") == "1");
    return Reply::ok();
}

Reply readList(Service &service, const Request &request)
{
    return Reply::ok(records(service, request));
}

Reply addUses(Service &service, const Request &request)
{
    QJsonArray list = records(service, request);
    const QJsonArray uses = request.json().value("list").toArray();
    // An upload carries no times. They are made up so that its order is kept, with the last use now.
    qint64 time = QDateTime::currentSecsSinceEpoch() - uses.size();
    for (const QJsonValue &use : uses) {
        const QString name = use["font_name"].toString();
        QJsonObject record = newRecord(name, use["font_id"].toVariant().toLongLong(), ++time);
        for (int i = list.size() - 1; i >= 0; --i) {
            if (list.at(i)["font_name"] == name)
                record = list.takeAt(i).toObject();
        }
        record["update_time"] = time;
        record["count"] = record.value("count").toInt() + use["count"].toInt();
        record["origin"] = request.param("origin");
        list.prepend(record);
    }
    service.accounts().setValue(request.user, listKey(request), list);
    return Reply::ok();
}

// The two drop-downs name one machine with and without a prefix.
QString machineOf(QString origin)
{
    return origin.remove(QRegularExpression("^PC_"));
}

Reply hasOtherMachine(Service &service, const Request &request)
{
    const QJsonArray list = records(service, request);
    const QString machine = machineOf(request.param("origin"));
    const bool found = std::any_of(list.begin(), list.end(), [&](const QJsonValue &record) {
        return machineOf(record["origin"].toString()) != machine;
    });
    return Reply::ok(found ? 1 : 0);
}

} // namespace

void addRecentRoutes(Service &service)
{
    const auto route = [&service](const QString &method, const QString &name,
                                  Reply (*handler)(Service &, const Request &)) {
        service.route(method, "/user/cloud_lateuse/v1/" + name, Access::SignedIn,
                      [&service, handler](const Request &request) { return handler(service, request); });
    };
    route("GET", "font_cloud_switch", readSwitch);
    route("PUT", "font_cloud_switch", writeSwitch);
    route("GET", "font_cloud_lateuse", readList);
    route("POST", "font_cloud_lateuse", addUses);
    route("GET", "font_is_cloud_sync", hasOtherMachine);
}

} // namespace fontservice
