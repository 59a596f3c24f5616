/*
 * Installs and removes the add-on's translations, icon files and theme package in the host, and
 * informs the core service by command name. Registering and unregistering mirror each other, each
 * with a flag of its own that lets the one-time part run on the first call. The theme package lies
 * outside that guard and is added or removed on every call.
 */
#include "foundation/extendresource.h"

#include "foundation/addoninfo.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vapptranslators.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostservices.h"
#include "foundation/theme.h"

#include <QDir>
#include <QFile>
#include <QResource>

#include <utility>

namespace {

vrt::VAppTranslators *hostTranslators()
{
    const VCoreApplication *application = VCoreApplication::instance();
    return application ? application->translator() : nullptr;
}

// For each language of the user interface, its icon file from the first of two folders that has one.
QStringList iconResourceFiles()
{
    // The order of the folders is their priority. mid also copes with a list of fewer than two
    // entries.
    const QStringList folders = vrt::dirs::pluginMuiPath(kModuleName, addonAddress()).mid(0, 2);
    QStringList files;
    for (const QString &language : vrt::i18n::uiLanguages(true)) {
        for (const QString &folder : folders) {
            const QString path =
                QDir::cleanPath(QStringLiteral("%1/%2/icons_svg.data").arg(folder, language));
            if (QFile::exists(path)) {
                files << path;
                // Stops at the first hit, so one language never yields two files. If the first
                // folder lacks the file for a language, the second is tried for that language
                // alone.
                break;
            }
        }
    }
    return files;
}

// Does nothing when the core service is absent.
void tellCore(const QString &command)
{
    if (IVPlumeCore *core = getPlumeCore())
        core->invokeFunction(command, {});
}

} // namespace

void registerExtendResource()
{
    static bool first = true;
    // exchange returns the old value and stores false in one step, so the block runs for the first
    // call only.
    if (std::exchange(first, false)) {
        if (vrt::VAppTranslators *translators = hostTranslators())
            translators->installPluginTranslation(kModuleName, {kModuleName}, addonAddress());
        for (const QString &file : iconResourceFiles())
            QResource::registerResource(file);
        tellCore(QStringLiteral("registerExtendResource"));
    }
    addSkinSubPackage(kModuleName,
                      vrt::dirs::pluginResourceDirPath(addonAddress(), {}) + "/mui/default/theme", {});
}

void unregisterExtendResource()
{
    static bool first = true;
    if (std::exchange(first, false)) {
        if (vrt::VAppTranslators *translators = hostTranslators())
            translators->uninstallPluginTranslation(kModuleName, addonAddress());
        // The paths are worked out again instead of being remembered. QResource finds a
        // registration by its file name, so the list must come out the same as at registration.
        for (const QString &file : iconResourceFiles())
            QResource::unregisterResource(file);
        tellCore(QStringLiteral("unregisterExtendResource"));
    }
    removeSkinSubPackage(kModuleName);
}
