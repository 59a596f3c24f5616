#include "webapi/script/scriptcall.h"

#include "foundation/host/documents/ivapplication.h"
#include "foundation/host/nuolite/vjsapiutil.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/scriptanswer.h"

namespace {

QWidget *callerWidget(const VJSCallContext &context)
{
    IVJSCore *core = nuolite::GetNUOJSCore();
    const IVJSBrowser *browser = core ? core->browser(context.browser) : nullptr;
    if (!browser)
        return nullptr;
    const VCoreApplication *application = VCoreApplication::instance();
    const VCefViewManager *views = application ? application->getWebviewManager() : nullptr;
    QWidget *widget = views ? views->getWebviewWidget(browser->identifier()) : nullptr;
    return widget ? widget : VxJsapiBrowserWidget::GetWidget(browser->browserHandle());
}

} // namespace

VxMainWindow *callerMainWindow(const VJSCallContext &context)
{
    const QWidget *widget = callerWidget(context);
    return widget ? relatedMainWindow(widget) : nullptr;
}

IVDocument *callerActiveDocument(const VJSCallContext &context)
{
    const VxMainWindow *window = callerMainWindow(context);
    return window ? window->activeDocument() : nullptr;
}

IVDocument *findDocumentById(const QString &docId)
{
    const VxApplication *application = VxApplication::instance();
    const IVApplication *core = application ? application->coreApplication() : nullptr;
    for (int index = 0; core && index < core->documentCount(); ++index) {
        IVDocument *document = core->document(index);
        if (document && documentIdString(document) == docId)
            return document;
    }
    return nullptr;
}

bool isArgumentGiven(const VJSArguments &arguments, quint32 index)
{
    return index < arguments.count && !arguments[index].isLeftOut();
}

bool isObjectVariant(const VJSVariant &variant)
{
    const VARIANT &value = variant.value();
    const bool isReference = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal;
    const VARTYPE type = (isReference ? value.pvarVal->vt : value.vt) & VT_TYPEMASK;
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

VARTYPE baseTypeOf(const VJSVariant &variant)
{
    return variant.type() & VT_TYPEMASK;
}

QVariant valueOf(const VJSVariant &variant)
{
    return VJSApiUtil::ConvertJSVariantToQVariant(variant);
}

ScriptAnswer::ScriptAnswer(const char *className, const char *functionName, VJSVariant &returnSlot)
    : m_name(QStringLiteral("%1::%2").arg(className, functionName))
    , m_returnSlot(returnSlot)
{}

HRESULT ScriptAnswer::succeed(const QString &remark) const
{
    setJsReturnBool(m_name, m_returnSlot, VARIANT_TRUE, remark, true);
    return S_OK;
}

HRESULT ScriptAnswer::succeedWith(IJSONValue *result) const
{
    setJsReturn(m_name, m_returnSlot, VARIANT_TRUE, {}, result);
    return S_OK;
}

HRESULT ScriptAnswer::succeedWith(const QVariantMap &result) const
{
    return succeedWith(VJSApiUtil::variantMapToV8JsonValue(result).get());
}

HRESULT ScriptAnswer::refuse(const QString &reason, bool result) const
{
    setJsReturnBool(m_name, m_returnSlot, VARIANT_FALSE, reason, result);
    return S_OK;
}

HRESULT ScriptAnswer::fail(const QString &reason) const
{
    setJsReturn(m_name, m_returnSlot, VARIANT_FALSE, reason, nullptr);
    return E_FAIL;
}
