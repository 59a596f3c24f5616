#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

// The add-on's small persistent state. The host owns the stores; nothing is kept in memory here.

// The common-component plug-in settings. The flag goes to the host's settings object.
QVariant commonPluginSettingValue(const QString &group, const QString &key, const QVariant &fallback = {},
                                  bool flag = false);
void setCommonPluginSettingValue(const QString &group, const QString &key, const QVariant &value,
                                 bool flag = false);

// The add-on's group of the user's plug-in settings.
QVariant pluginSettingValue(const QString &key, const QVariant &fallback = {});
void setPluginSettingValue(const QString &key, const QVariant &value);

// JSON documents in the host's key-path store, below the prefix. What is not a JSON object reads as empty.
QString pluginCacheKeyPrefix();
QJsonObject readCacheJson(const QString &key);
void writeCacheJson(const QString &key, const QJsonObject &object);

// A key of "common.ini" in that folder of the office data, or else of that group of the plug-in settings.
QString commonIniValue(const QString &folder, const QString &key, bool fromIniFile);

// A value of the remote configuration; the fallback while that service is absent or not ready.
QVariant remoteConfigValue(qint64 groupId, const QString &key, const QVariant &fallback);
