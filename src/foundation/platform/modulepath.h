#pragma once

#include <QString>

// The shared objects of this process, as the dynamic loader knows them.
namespace platform {

// The file name of the library with that bare name: "libname.so".
QString libraryFileName(const QString &moduleName);

// The file from which the library with that bare name was loaded; empty when it is not loaded.
QString loadedModulePath(const QString &moduleName);

// Whether both addresses lie in the same loaded module.
bool inSameModule(const void *first, const void *second);

// The error number left by the last system call of this thread.
int lastError();

} // namespace platform
