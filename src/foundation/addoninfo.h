#pragma once

#include <QString>

// The name under which the host knows the add-on: module, settings group, log tag and skin package.
inline constexpr char kModuleName[] = "glyphora";

// An address inside the add-on's own code, by which the host's path functions identify the module.
const void *addonAddress();

// The four-number file version of the module that holds the address; "0.0.0.0" when it is unknown.
QString getModuleVersion(const void *address);
