#pragma once

#include <QJsonObject>
#include <QVariantMap>

// Conversions to and from compact JSON text. What is no JSON object reads as an empty one.
class JsonHelper
{
public:
    static QJsonObject convertByteArrayToQJson(const QByteArray &utf8);
    static QJsonObject convertStringToQJson(const QString &text);
    static QVariantMap stringValueToVariantMap(const QString &text);

    static QString convertQJsonToString(const QJsonObject &object);
    static QString convertVariantToString(const QVariant &value);
    static QString variantMapSerialize(const QVariantMap &map);
};
