#pragma once

#include <QSettings>

// The host's settings stores. All belong to the user and are shared by the suite's running applications;
// a new object sees what the others have written.
namespace vrt {

// The settings of the plug-ins, a group each.
class VPluginsSettings : public QSettings
{
public:
    VPluginsSettings();
};

// The settings of the suite itself.
class VCommonSettings : public QSettings
{
public:
    VCommonSettings();
};

namespace vcc {

// The settings of a component that all applications have in common.
class VCCBaseSettings : public QSettings
{
protected:
    explicit VCCBaseSettings(const QString &component);
};

} // namespace vcc
} // namespace vrt

// The common-component settings of the plug-ins.
class VCCPluginsSettings : public vrt::vcc::VCCBaseSettings
{
public:
    // With `perApplication` the values are not shared with the suite's other applications.
    explicit VCCPluginsSettings(bool perApplication = false);
};
