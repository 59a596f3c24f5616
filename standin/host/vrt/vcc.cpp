#include "foundation/host/vrt/vcc.h"

#include "host/vrt/profile.h"

#include <QSettings>
#include <QUrl>

namespace vrt::vcc {
namespace {

QSettings openStore(const Options &options)
{
    const QString name =
        options.user.isEmpty() ? QString("common") : "user-" + QString(QUrl::toPercentEncoding(options.user));
    return QSettings(standin::profile::path("store/" + name + ".ini"), QSettings::IniFormat);
}

} // namespace

QVariant value(const QString &keyPath, const QVariant &defaultValue, const Options &options)
{
    return openStore(options).value(keyPath, defaultValue);
}

void setValue(const QString &keyPath, const QVariant &value, const Options &options)
{
    openStore(options).setValue(keyPath, value);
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
