#pragma once

#include <QSettings>

// The host's settings stores. All belong to the user and are shared by the suite's running applications;
// a new object sees what the others have written.
namespace vrt {

// A settings file that the suite's running applications change at the same time. An object reads the file
// afresh when it is made and on sync(); its changes reach the file on sync(), when control returns to the
// event loop, and when it is deleted, merged key by key with what the other applications wrote meanwhile.
// The objects of one process on one file see each other's changes at once; they belong to one thread.
class VSharedSettings : public QSettings
{
public:
    ~VSharedSettings() override;

    // Hands the changes on and reads what the other applications wrote. This hides QSettings::sync(), which,
    // called through a QSettings pointer or reference, reads nothing new and hands the changes on only later.
    void sync();

protected:
    explicit VSharedSettings(const QString &path);
    bool event(QEvent *event) override;

private:
    void exchange(bool readOthers);

    QString m_path;
};

// The settings of the plug-ins, a group each.
class VPluginsSettings : public VSharedSettings
{
public:
    VPluginsSettings();
};

// The settings of the suite itself.
class VCommonSettings : public VSharedSettings
{
public:
    VCommonSettings();
};

namespace vcc {

// The settings of a component that all applications have in common.
class VCCBaseSettings : public VSharedSettings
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
