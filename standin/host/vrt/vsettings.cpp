#include "foundation/host/vrt/vsettings.h"

#include "foundation/host/vrt/vrt.h"
#include "host/vrt/profile.h"

// QSettings locks the file, merges by key and replaces the file in one step, which is all that sharing needs.
namespace {

QString settingsFile(const QString &name)
{
    return standin::profile::path("settings/" + name + ".ini");
}

} // namespace

vrt::VPluginsSettings::VPluginsSettings() : QSettings(settingsFile("plugins"), IniFormat) {}

vrt::VCommonSettings::VCommonSettings() : QSettings(settingsFile("common"), IniFormat) {}

vrt::vcc::VCCBaseSettings::VCCBaseSettings(const QString &component)
    : QSettings(settingsFile("component-" + component), IniFormat)
{}

VCCPluginsSettings::VCCPluginsSettings(bool perApplication)
    : VCCBaseSettings(perApplication ? "plugins-" + vrt::appName() : QString("plugins"))
{}
