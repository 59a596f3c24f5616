#pragma once

#include <QStringList>

#include <memory>

namespace vrt {

// Installs the translations of plug-ins: <mui folder>/<language>/<file name>.qm for every language of the
// user interface. GUI thread only.
class VAppTranslators
{
public:
    static VAppTranslators *instance();

    void installPluginTranslation(const QString &pluginName, const QStringList &fileNames,
                                  const void *module);
    void uninstallPluginTranslation(const QString &pluginName, const void *module);

private:
    VAppTranslators();
    ~VAppTranslators();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vrt
