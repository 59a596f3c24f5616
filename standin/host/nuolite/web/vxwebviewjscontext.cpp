#include "foundation/host/nuolite/vxwebviewjscontext.h"

#include "foundation/host/nuolite/jsonhelper.h"

const char nuolite::g_str_callstatus[] = "callstatus";
const char nuolite::g_str_errormsg[] = "errormsg";
const char nuolite::g_str_ok[] = "ok";

VxWebViewJSContext::VxWebViewJSContext(const QString &jsonText)
    : m_call(JsonHelper::convertStringToQJson(jsonText))
{}

VxWebViewJSContext::VxWebViewJSContext(const QJsonObject &call, std::shared_ptr<void> pending)
    : m_call(call)
    , m_pending(std::move(pending))
{}

QString VxWebViewJSContext::method() const
{
    return m_call["method"].toString();
}

QJsonObject VxWebViewJSContext::params() const
{
    return m_call["params"].toObject();
}

QString VxWebViewJSContext::callback() const
{
    return m_call["callback"].toString();
}
