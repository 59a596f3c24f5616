#include "foundation/host/nuolite/jsonhelper.h"

#include <QJsonArray>
#include <QJsonDocument>

QJsonObject JsonHelper::convertByteArrayToQJson(const QByteArray &utf8)
{
    return QJsonDocument::fromJson(utf8).object();
}

QJsonObject JsonHelper::convertStringToQJson(const QString &text)
{
    return convertByteArrayToQJson(text.toUtf8());
}

QVariantMap JsonHelper::stringValueToVariantMap(const QString &text)
{
    return convertStringToQJson(text).toVariantMap();
}

QString JsonHelper::convertQJsonToString(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString JsonHelper::convertVariantToString(const QVariant &value)
{
    // A document takes no bare value, so the value travels in an array whose brackets are cut off.
    QJsonArray wrapper;
    wrapper.append(QJsonValue::fromVariant(value));
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

QString JsonHelper::variantMapSerialize(const QVariantMap &map)
{
    return convertQJsonToString(QJsonObject::fromVariantMap(map));
}
