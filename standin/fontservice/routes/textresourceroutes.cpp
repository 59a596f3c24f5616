#include "fontservice/routes/routes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>

namespace fontservice {
namespace {

const QJsonArray &resources()
{
    static const QJsonArray all = [] {
        QFile file(":/fontservice/textresources.json");
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array()
                                              : QJsonArray();
    }();
    return all;
}

bool isBullet(const QJsonObject &resource)
{
    return resource["resType"] == "bullet";
}

QString fileNameOf(const QJsonObject &resource)
{
    return resource["id"].toString() + (isBullet(resource) ? ".svg" : ".json");
}

Reply fileOf(const QJsonObject &resource)
{
    if (!isBullet(resource))
        return Reply::json(resource["style"].toObject());
    const QByteArray drawing = resource["drawing"].toString().toUtf8();
    return {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>" + drawing + "</svg>",
            "image/svg+xml"};
}

QJsonArray listOf(Service &service, const QString &type)
{
    QJsonArray items;
    for (const QJsonValue &value : resources()) {
        QJsonObject item = value.toObject();
        const QString fontName = value["style"]["font"].toString();
        const Font *font = service.catalogue().byName(fontName);
        // A style whose font is not in this catalogue could never be applied.
        if (value["resType"] != type || (!font && !fontName.isEmpty()))
            continue;
        const Reply file = fileOf(item);
        item["name"] = fileNameOf(item);
        item["url"] = service.url("/files/text/" + fileNameOf(item));
        item["md5"] = QString(QCryptographicHash::hash(file.body, QCryptographicHash::Md5).toHex());
        item["fonts"] = font ? QJsonArray{service.toJson(*font)} : QJsonArray();
        if (isBullet(item))
            item["drawing"] = QString(file.body);
        items.append(item);
    }
    return items;
}

} // namespace

void addTextResourceRoutes(Service &service)
{
    service.route("GET", "/textresources", Access::Anyone, [&service](const Request &request) {
        return Reply::ok(listOf(service, request.param("type")));
    });
    service.route("GET", "/files/text/(.+)", Access::Anyone, [](const Request &request) {
        for (const QJsonValue &resource : resources()) {
            if (fileNameOf(resource.toObject()) == request.captures[0])
                return fileOf(resource.toObject());
        }
        return Reply::error(404, "not found");
    });
}

} // namespace fontservice
