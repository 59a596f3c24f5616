#pragma once

#include <QVariant>

namespace vrt {

// The host's own feature switches and configuration values.
namespace vcmc {

bool support(const QString &feature);
QString value(const QString &group, const QString &key);
bool boolValue(const QString &group, const QString &key, bool defaultValue = false);

} // namespace vcmc

// The entries that an administrator has hidden, such as "entry/plume/FontMiss".
namespace ventrycontrol {

bool isEntryNeedHide(const QString &entry);

} // namespace ventrycontrol
} // namespace vrt
