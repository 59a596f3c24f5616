#include "foundation/host/vrt/vcc.h"

#include "host/vrt/profile.h"
#include "host/vrt/sharedini.h"

#include <QUrl>

namespace vrt::vcc {
namespace {

standin::SharedIniFile store(const Options &options)
{
    const QString name =
        options.user.isEmpty() ? QString("common") : "user-" + QString(QUrl::toPercentEncoding(options.user));
    return standin::SharedIniFile(standin::profile::path("store/" + name + ".ini"));
}

} // namespace

QVariant value(const QString &keyPath, const QVariant &defaultValue, const Options &options)
{
    QVariant found = defaultValue;
    store(options).read([&](const QSettings &settings) { found = settings.value(keyPath, defaultValue); });
    return found;
}

void setValue(const QString &keyPath, const QVariant &value, const Options &options)
{
    store(options).change([&](QSettings &settings) { settings.setValue(keyPath, value); });
}

// The stand-in keeps no store open, so every access reaches the disk.
QVariant flushRead(const QString &keyPath, const QVariant &defaultValue, const Options &options)
{
    return value(keyPath, defaultValue, options);
}

void flushWrite(const QString &keyPath, const QVariant &value, const Options &options)
{
    setValue(keyPath, value, options);
}

} // namespace vrt::vcc
