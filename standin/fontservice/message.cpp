#include "fontservice/message.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace fontservice {

QJsonObject Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString Request::param(const QString &name) const
{
    return query.contains(name) ? query[name] : json().value(name).toVariant().toString();
}

QString Request::token() const
{
    static const QRegularExpression cookie(R"((?:^|;\s*)sid=(\w+))");
    return cookie.match(headers["cookie"]).captured(1);
}

Reply Reply::json(const QJsonObject &object)
{
    return {QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json"};
}

Reply Reply::ok(const QJsonValue &data)
{
    return json({{"result", "ok"}, {"data", data}});
}

Reply Reply::error(int status, const QString &message)
{
    Reply reply = json({{"result", "error"}, {"msg", message}});
    reply.status = status;
    return reply;
}

Reply Reply::deferred(std::function<Reply()> work)
{
    Reply reply;
    reply.later = std::move(work);
    return reply;
}

} // namespace fontservice
