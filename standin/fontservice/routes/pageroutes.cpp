#include "fontservice/routes/routes.h"

#include <QFileInfo>

namespace fontservice {
namespace {

QByteArray contentTypeOf(const QString &path)
{
    static const QMap<QString, QByteArray> types{
        {"html", "text/html; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"},
        {"json", "application/json"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
    };
    return types.value(QFileInfo(path).suffix(), "application/octet-stream");
}

// Links and ".." are resolved before the test, so nothing outside the folder is ever sent.
Reply fileBelow(const QString &folder, const QString &relativePath)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    QFile file(QFileInfo(root + '/' + relativePath).canonicalFilePath());
    if (root.isEmpty() || !file.fileName().startsWith(root + '/') || !file.open(QIODevice::ReadOnly))
        return Reply::error(404, "not found");
    return {file.readAll(), contentTypeOf(file.fileName())};
}

} // namespace

void addPageRoutes(Service &service)
{
    service.route("GET", R"(/addons/(\w+)/res/(.+))", Access::Anyone, [&service](const Request &request) {
        const QString folder = service.folders().addons + '/' + request.captures[0] + "/res";
        return Reply::deferred([folder, path = request.captures[1]] { return fileBelow(folder, path); });
    });
    service.route(
        "GET", "/plume-change-theme/v6/smartgraphic/home/taskpanel/(textbox-v2|paragraph-icon|ai-recommend)",
        Access::Anyone, [&service](const Request &) {
            return fileBelow(service.folders().addons + "/glyphora/res",
                             "glyphora_plumetext/supertextbox.html");
        });
}

} // namespace fontservice
