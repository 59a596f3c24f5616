#pragma once

#include <QJsonObject>
#include <QVariant>

// What the workbench and the tests may set in the host.
namespace standin {

// Sets vrt::appName() and Qt's application name. Unless it is called, Qt's name counts when it is one of
// the suite's, and else "orb".
void setAppName(const QString &name);

// "en_US" or "zh_CN"; call it before any translation is installed. The default follows the locale.
void setLanguage(const QString &language);

// Fixes the device id for the profile. It decides which half of an experiment the device is in.
void setDeviceId(const QString &id);
inline constexpr char kDeviceIdSetting[] = "Device/Id"; // In vrt::VCommonSettings.

// The switches in the profile's remote-config.json, laid over the built-in ones. A group is a number of the
// remote configuration, a group of vrt::vcmc, or one of those below. Edits to the file count at once.
namespace remoteconfig {

inline constexpr char kFeatures[] = "features";    // vrt::vcmc::support
inline constexpr char kHiddenEntries[] = "hidden"; // vrt::ventrycontrol::isEntryNeedHide
// "ConfigReady", "Trace", "KnownUser", "LeakDetector", "PreloadMissingFonts", "FontTimeoutMs", which
// shortens the time that a font's transfer is given, and "SilenceMs", how long any transfer may bring
// nothing.
inline constexpr char kHost[] = "host";
// "Certified", "ProtocolAccepted" and "ParagraphIcons": what the AI plug-ins grant. All are on by default.
inline constexpr char kAssistant[] = "assistant";

QJsonObject group(const QString &name);
QVariant value(const QString &group, const QString &key, const QVariant &defaultValue = {});

// An invalid value removes the key.
bool setValue(const QString &group, const QString &key, const QVariant &value);

// Takes "GROUP/KEY=VALUE", where the value is JSON or else plain text. False for any other form.
bool assign(const QString &assignment);

} // namespace remoteconfig
} // namespace standin
