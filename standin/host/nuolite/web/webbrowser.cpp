#include "host/nuolite/web/webbrowser.h"

#include "host/vrt/profile.h"

#include <QLibrary>

#include <unistd.h>

namespace standin {
namespace {

void setDefault(const char *variable, const char *value)
{
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

CreateWebBrowserFn loadEngine()
{
    // The pages are plain, and drawing them in software works on every display.
    setDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    setDefault("QT_QUICK_BACKEND", "software");
    // The sandbox refuses to run as root.
    if (geteuid() == 0)
        setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QLibrary library(profile::addonsFolder() + "/vwebengine/libvwebengine.so");
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create = reinterpret_cast<CreateWebBrowserFn>(library.resolve("CreateWebBrowser"));
    if (!create)
        qWarning("No web pages can be shown: %s", qUtf8Printable(library.errorString()));
    return create;
}

} // namespace

WebBrowser *WebBrowser::create(const Setup &setup, QWidget *parent)
{
    static const CreateWebBrowserFn createBrowser = loadEngine();
    return createBrowser ? createBrowser(setup, parent) : nullptr;
}

} // namespace standin
