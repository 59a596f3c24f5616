#include "webapi/errorpage.h"

#include "foundation/addoninfo.h"
#include "foundation/host/vrt/vdirs.h"

QUrl errorPageUrl()
{
    const QString folder = vrt::dirs::pluginResourceDirPath(addonAddress());
    return QUrl::fromLocalFile(folder + "/mui/zh_CN/webdlg/error-net.html");
}
