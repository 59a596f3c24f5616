/*
 * Finds loaded modules through the dynamic loader, by library file name or by an address inside
 * them.
 */
#include "foundation/platform/modulepath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dlfcn.h>
#include <link.h>

namespace platform {

namespace {

struct ModuleSearch
{
    QString fileName;
    QString path;
};

// Returning 0 lets the loader's walk go on and 1 ends it, so the first match wins. The whole file
// name must agree: "libfoo.so.1" is no match for "foo".
int matchModule(dl_phdr_info *module, size_t, void *data)
{
    auto *search = static_cast<ModuleSearch *>(data);
    const QFileInfo file(QFile::decodeName(module->dlpi_name));
    if (file.fileName() != search->fileName)
        return 0;
    search->path = file.absoluteFilePath();
    return 1;
}

const void *moduleBase(const void *address)
{
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

QString libraryFileName(const QString &moduleName)
{
    return QStringLiteral("lib%1.so").arg(moduleName);
}

QString loadedModulePath(const QString &moduleName)
{
    ModuleSearch search{libraryFileName(moduleName), {}};
    dl_iterate_phdr(matchModule, &search);
    return search.path;
}

bool inSameModule(const void *first, const void *second)
{
    const void *base = moduleBase(first);
    // Without the null test, two addresses outside every module would count as sharing one.
    return base && base == moduleBase(second);
}

int lastError()
{
    return errno;
}

} // namespace platform
