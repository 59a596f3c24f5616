#pragma once

#include <QString>

// Where the stand-in keeps things. The variables are read at every call.
namespace standin::profile {

// GLYPHORA_PROFILE, or "glyphora" in the user's data folder.
QString folder();

// A file or folder in the profile; the folder that holds it exists when the call returns.
QString path(const QString &relativePath);

// The file of one of the host's settings stores (vrt::VSharedSettings), by its name: "common", "plugins"...
QString settingsFile(const QString &name);

// GLYPHORA_ADDONS, or "addons" beside the folder of the host library.
QString addonsFolder();

// The base address of the running font service; empty when there is none.
QString serviceUrl();

} // namespace standin::profile
