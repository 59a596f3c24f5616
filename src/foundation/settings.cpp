/*
 * Gives the add-on one place to read and write its settings, cached JSON and remote configuration.
 * The settings functions each build a settings object for a single call, enter one group and let
 * the object go, so no open group carries over to the next call. Cached JSON takes another way, as
 * text under a fixed key prefix, and remote values come straight from the core service.
 */
#include "foundation/settings.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/hostservices.h"

namespace {

// Taking an rvalue reference lets callers pass a temporary, which lives until the call is done.
// The group is never closed because the object ends with the call.
QVariant valueInGroup(QSettings &&settings, const QString &group, const QString &key,
                      const QVariant &fallback)
{
    settings.beginGroup(group);
    return settings.value(key, fallback);
}

void setValueInGroup(QSettings &&settings, const QString &group, const QString &key, const QVariant &value)
{
    settings.beginGroup(group);
    settings.setValue(key, value);
}

} // namespace

QVariant commonPluginSettingValue(const QString &group, const QString &key, const QVariant &fallback,
                                  bool flag)
{
    return valueInGroup(VCCPluginsSettings(flag), group, key, fallback);
}

void setCommonPluginSettingValue(const QString &group, const QString &key, const QVariant &value, bool flag)
{
    setValueInGroup(VCCPluginsSettings(flag), group, key, value);
}

QVariant pluginSettingValue(const QString &key, const QVariant &fallback)
{
    return valueInGroup(vrt::VPluginsSettings(), kModuleName, key, fallback);
}

void setPluginSettingValue(const QString &key, const QVariant &value)
{
    setValueInGroup(vrt::VPluginsSettings(), kModuleName, key, value);
}

QString pluginCacheKeyPrefix()
{
    // Ends in a slash, so keys are given without a leading one: "recent" becomes
    // "zedadedor/plugins/glyphora/cache/recent".
    return QStringLiteral("zedadedor/plugins/glyphora/cache/");
}

QJsonObject readCacheJson(const QString &key)
{
    return JsonHelper::convertStringToQJson(vrt::vcc::flushRead(pluginCacheKeyPrefix() + key).toString());
}

void writeCacheJson(const QString &key, const QJsonObject &object)
{
    vrt::vcc::flushWrite(pluginCacheKeyPrefix() + key, JsonHelper::convertQJsonToString(object));
}

QString commonIniValue(const QString &folder, const QString &key, bool fromIniFile)
{
    if (!fromIniFile)
        return valueInGroup(vrt::VPluginsSettings(), folder, key, {}).toString();
    const QString path = QStringLiteral("%1/%2/%3").arg(vrt::dirs::officeData(), folder, "common.ini");
    // Here the folder has already picked the file, so the key is looked up outside any group. A
    // missing key gives an empty string.
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

QVariant remoteConfigValue(qint64 groupId, const QString &key, const QVariant &fallback)
{
    IVPlumeCoreLite *coreLite = getPlumeCoreLite();
    // Readiness is asked at each call, so the same key may give the fallback first and the
    // configured value later. The group id is narrowed to int and has to fit.
    return coreLite && coreLite->isReady() ? coreLite->configValue(int(groupId), key, fallback) : fallback;
}
