#include "foundation/host/vrt/vapptranslators.h"

#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace vrt {

struct VAppTranslators::Private
{
    QMultiHash<QString, QPointer<QTranslator>> byPlugin;
};

VAppTranslators::VAppTranslators() : d(std::make_unique<Private>()) {}

VAppTranslators::~VAppTranslators() = default;

VAppTranslators *VAppTranslators::instance()
{
    static auto *const translators = new VAppTranslators;
    return translators;
}

void VAppTranslators::installPluginTranslation(const QString &pluginName, const QStringList &fileNames,
                                               const void *module)
{
    uninstallPluginTranslation(pluginName, module);

    QStringList folders;
    for (const QString &language : i18n::uiLanguages(true)) {
        // Qt asks the translator that came last first.
        for (const QString &mui : dirs::pluginMuiPath(pluginName, module))
            folders.prepend(mui + '/' + language);
    }
    for (const QString &folder : qAsConst(folders)) {
        for (const QString &fileName : fileNames) {
            auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
            if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator.get()))
                d->byPlugin.insert(pluginName, translator.release());
        }
    }
}

void VAppTranslators::uninstallPluginTranslation(const QString &pluginName, const void *)
{
    while (d->byPlugin.contains(pluginName))
        delete d->byPlugin.take(pluginName).data();
}

} // namespace vrt
