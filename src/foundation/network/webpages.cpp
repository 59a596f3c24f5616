/*
 * Works out where the add-on's web pages are, as a file path or an address on the host's local
 * server. The page functions join a resource root, the index page and a route into a default
 * address, which pageUrl passes on as the fallback for a plug-in setting. The default is built
 * before the setting is read, so asking for a page also offers the add-on's folder to the local
 * server, even when the setting wins.
 */
#include "foundation/network/webpages.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/vjslocalurlconfigmgr.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/network/urls.h"
#include "foundation/settings.h"

#include <QDir>
#include <QHash>

namespace {

constexpr char kIndexPage[] = "/index.html";

// Runs for each local-server address that is built, not once at start, so a folder or host service
// that turns up later is still picked up. When something is missing it does nothing, and
// webResourceUrl builds the address all the same.
void offerResourcesToLocalServer(const QString &moduleName)
{
    IVJSLocalUrlConfigMgr *server = nuolite::GetLocalUrlConfigMgr();
    const VCoreApplication *application = VCoreApplication::instance();
    const VPluginManager *plugins = application ? application->getPluginMgr() : nullptr;
    if (!server || !plugins)
        return;
    // Without a resource path the folder would be the root of the file system.
    const QString folder = plugins->getPluginResourcePath(moduleName);
    if (!folder.isEmpty() && QDir(folder).exists())
        server->addLocalFolder(moduleName, folder + '/');
}

QString pageUrl(const QString &settingKey, const QString &builtIn)
{
    return commonPluginSettingValue(kModuleName, settingKey, builtIn).toString();
}

QString fontPageUrl(const QString &settingKey, const QString &route)
{
    // The route has to come last because it is a URL fragment: the root, "/index.html" and
    // "#/cloudfonts/taskpanel/" make up the task pane's address.
    return pageUrl(settingKey, glyphoraWebResourcePath() + kIndexPage + route);
}

} // namespace

QString webResourceUrl(const QString &resourceName, bool useLocalServer)
{
    if (!useLocalServer)
        return vrt::dirs::pluginResourceDirPath(addonAddress(), {}) + "/res/" + resourceName;
    // The same name registers the folder and forms the address's path, so the server can match the
    // two.
    const QString moduleName = vrt::dirs::getModuleName(addonAddress());
    offerResourcesToLocalServer(moduleName);
    return domainUrl(QStringLiteral("personallocal")) + "/addons/" + moduleName + "/res/" + resourceName;
}

QString glyphoraWebResourcePath()
{
    return webResourceUrl(QStringLiteral("glyphora"), true);
}

QString plumeTextWebResourcePath()
{
    return webResourceUrl(QStringLiteral("glyphora_plumetext"), true);
}

QString textResourcePagePath()
{
    // On Windows this turns backslashes into slashes; elsewhere the text stays as it is.
    return QDir::fromNativeSeparators(plumeTextWebResourcePath() + kIndexPage);
}

QString mainDialogUrl()
{
    return fontPageUrl("url", {});
}

QString searchPageUrl()
{
    return fontPageUrl("urlsearchpage", "#/cloudfonts/dropdown/search");
}

QString taskPanelUrl()
{
    return fontPageUrl("urlTaskPanel", "#/cloudfonts/taskpanel/");
}

QString missFontTaskPanelUrl()
{
    return fontPageUrl("urlTaskPanelMissFont", "#/cloudfonts/taskpanel/home/missing");
}

QString smallWindowUrl(const QString &type)
{
    // An unknown type is not refused: value returns an empty route, so the default is the bare
    // index page, while the setting key still contains the type.
    static const QHash<QString, QString> routes = {
        {"WordArt", "#/smallwin/wordart"},
        {"TextBox", "#/smallwin/textbox"},
    };
    return pageUrl(QStringLiteral("urlSmall_%1").arg(type), textResourcePagePath() + routes.value(type));
}

QString plumeTextTaskPanelUrl(const QString &type)
{
    // For "OnlineBullet" the setting is "urlPlumeText_OnlineBullet" and the default route
    // "#/taskpanel/bullets". Small windows have no such entry.
    static const QHash<QString, QString> routes = {
        {"WordArt", "#/taskpanel/wordart"},
        {"TextBox", "#/taskpanel/textbox"},
        {"OnlineBullet", "#/taskpanel/bullets"},
    };
    return pageUrl("urlPlumeText_" + type, textResourcePagePath() + routes.value(type));
}
