#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

namespace fontservice {

struct Request
{
    QString method;
    QString path;
    QMap<QString, QString> query;
    // Names in lower case.
    QMap<QString, QString> headers;
    QByteArray body;
    // The groups of the route's pattern.
    QStringList captures;
    // The signed-in account's id, or empty.
    QString user;

    QJsonObject json() const;
    // A query item, or else the member of a JSON body, as text.
    QString param(const QString &name) const;
    QString token() const;
};

struct Reply
{
    Reply() = default;
    Reply(QByteArray body, QByteArray contentType)
        : body(std::move(body))
        , contentType(std::move(contentType))
    {}

    QByteArray body;
    QByteArray contentType;
    int status = 200;
    // Slow work, such as reading or drawing a font, that is left until the service has let go of its lock.
    // What it gives is the reply.
    std::function<Reply()> later;
    // What the body's bytes belong to, such as a font file held in memory, kept until the body has been sent.
    std::shared_ptr<const void> owner;

    static Reply json(const QJsonObject &object);
    // {"result": "ok", "data": data}
    static Reply ok(const QJsonValue &data = {});
    static Reply error(int status, const QString &message);
    static Reply deferred(std::function<Reply()> work);
};

} // namespace fontservice
