#include "foundation/host/nuolite/vxcommonjsapi.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxcommonwebdialog.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/webhelpers.h"

#include <json/reader.h>

namespace nuolite {

VxCommonJsApi::VxCommonJsApi(VxWebViewContainer *container, QWidget *parent)
    : VxWebViewAsynJSObject(container, parent)
{}

QVariantMap VxCommonJsApi::parseContextArgs(const VxWebViewJSContext &context)
{
    return context.params().toVariantMap();
}

void VxCommonJsApi::setResult(VxWebViewJSContext &context, const QVariant &result)
{
    Json::Value formatted;
    Json::Reader().parse(formatResult(result).toStdString(), formatted);
    Json::Value &answer = context.result();
    answer["result"] = formatted["result"];
    if (!answer.isMember(g_str_callstatus))
        answer[g_str_callstatus] = g_str_ok;
}

QString VxCommonJsApi::formatResult(const QVariant &result)
{
    return JsonHelper::variantMapSerialize({{g_str_callstatus, g_str_ok}, {"result", result}});
}

void VxCommonJsApi::ensureNotifyJsActionAndData(const QString &action, const QString &data)
{
    callbackToJS(action, data, true);
}

QString VxCommonJsApi::getModuleName() const
{
    return "common";
}

QWidget *VxCommonJsApi::widgetParent()
{
    return container() ? container()->window() : nullptr;
}

QWidget *VxCommonJsApi::createNewUrlWidget(QWidget *parent, int width, int height, bool modal, bool resizable)
{
    return new VxCommonWebDialog({}, parent, width, height, modal, resizable, 0);
}

void VxCommonJsApi::openNewUrl(VxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QUrl page = container() ? container()->url() : QUrl();
    const QUrl url = page.resolved(args["url"].toString());
    if (!standin::isSameOrigin(url, page)) {
        context.result()[g_str_callstatus] = "error";
        context.result()[g_str_errormsg] = "url of another origin";
        return;
    }
    QWidget *window = createNewUrlWidget(widgetParent(), args.value("width", 640).toInt(),
                                         args.value("height", 480).toInt(), args["modal"].toBool(),
                                         args["resizable"].toBool());
    if (auto *webWidget = qobject_cast<VxCommonWebWidget *>(window))
        webWidget->init(url.toString(QUrl::FullyEncoded), getModuleName(), false, WithJsApi);
    window->show();
}

void VxCommonJsApi::openBrowser(VxWebViewJSContext &context)
{
    emit openCelerBrowser(parseContextArgs(context)["url"].toString());
}

VxCommonJsApiHelper *VxCommonJsApiHelper::instance()
{
    static VxCommonJsApiHelper helper;
    return &helper;
}

void VxCommonJsApiHelper::addApi(VxCommonJsApi *api)
{
    if (!m_apis.contains(api))
        m_apis.append(api);
}

void VxCommonJsApiHelper::removeApi(VxCommonJsApi *api)
{
    m_apis.removeAll(api);
}

QList<VxCommonJsApi *> VxCommonJsApiHelper::apis() const
{
    return m_apis;
}

void VxCommonJsApiHelper::boardcastCustomMessage(VxCommonJsApi *sender, VxWebViewJSContext &context)
{
    const QString message = VxCommonJsApi::formatResult(VxCommonJsApi::parseContextArgs(context));
    for (VxCommonJsApi *api : apis()) {
        if (api != sender)
            api->callbackToJS("onCustomMessage", message, true);
    }
    VxCommonJsApi::setResult(context, true);
}

} // namespace nuolite
