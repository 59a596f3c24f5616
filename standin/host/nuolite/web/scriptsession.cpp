#include "host/nuolite/web/scriptsession.h"

#include "foundation/host/nuolite/vjsapiutil.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/scriptengine.h"
#include "host/nuolite/web/scriptvalues.h"

namespace standin {
namespace {

// How the page's bridge writes what JSON has no form for.
constexpr char kObjectKey[] = "$object";
constexpr char kFunctionKey[] = "$function";
constexpr char kLeftOutKey[] = "$leftOut";

constexpr IID IID_PageFunction = {
    0x6B1F30C2, 0x41D7, 0x4A85, {0x9E, 0x02, 0x5C, 0x7A, 0x18, 0xE4, 0x63, 0xB9}};

struct PageFunction : RefCounted<IUnknown>
{
    PageFunction(quintptr session, int handle) : session(session), handle(handle) {}

    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        return answerQuery(this, iid, {IID_PageFunction}, object);
    }

    const quintptr session;
    const int handle;
};

QMap<quintptr, ScriptSession *> &sessions()
{
    static QMap<quintptr, ScriptSession *> sessions;
    return sessions;
}

quintptr nextSessionId()
{
    static quintptr last = 0;
    return ++last;
}

} // namespace

ScriptSession::ScriptSession(VxWebViewContainer *view, const QString &name, Sender send)
    : m_id(nextSessionId())
    , m_identifier(name + '#' + QString::number(m_id))
    , m_view(view)
    , m_send(std::move(send))
{
    sessions().insert(m_id, this);
}

ScriptSession::~ScriptSession()
{
    sessions().remove(m_id);
    for (const auto &object : m_objects)
        object->onDetached();
}

QList<ScriptSession *> ScriptSession::all()
{
    return sessions().values();
}

ScriptSession *ScriptSession::find(quintptr id)
{
    return sessions().value(id);
}

VxWebViewContainer *ScriptSession::view() const
{
    return qobject_cast<VxWebViewContainer *>(m_view);
}

QJsonValue ScriptSession::run(const QJsonObject &request)
{
    VJSVariant result;
    const HRESULT outcome = invoke(request, result);
    if (FAILED(outcome) && result.isEmptyOrNull())
        VJSApiUtil::setRetVal(result, VARIANT_FALSE, QString::asprintf("0x%08X", unsigned(outcome)), nullptr);
    return toScript(result);
}

HRESULT ScriptSession::invoke(const QJsonObject &request, VJSVariant &result)
{
    const QString operation = request["operation"].toString();
    const QString name = request["name"].toString();
    if (operation == "create") {
        const VJSObjectCreator create = scriptExtension(name);
        return create ? create(&result, nullptr) : E_NOINTERFACE;
    }

    const auto handle = std::size_t(request["object"].toInt(-1));
    if (handle >= m_objects.size())
        return E_POINTER;
    const ComPtr<IJSExtentionObject> object = m_objects[handle];
    const VJSCallContext context{m_id};
    if (operation == "read")
        return object->readProperty(context, name, result);

    std::vector<VJSVariant> arguments;
    for (const QJsonValue argument : request["arguments"].toArray())
        arguments.push_back(fromScript(argument));
    return object->callMethod(context, name, {quint32(arguments.size()), arguments.data()}, result);
}

HRESULT ScriptSession::callFunction(const VJSVariant &function, const std::vector<VJSVariant> &arguments)
{
    const auto callee = objectIn(function).query<PageFunction>(IID_PageFunction);
    if (!callee || callee->session != m_id)
        return E_INVALIDARG;
    QJsonArray values;
    for (const VJSVariant &argument : arguments)
        values.append(toScript(argument));
    m_send({{"kind", "callback"}, {"function", callee->handle}, {"arguments", values}});
    return S_OK;
}

VJSVariant ScriptSession::fromScript(const QJsonValue &value) const
{
    const QJsonObject marker = value.toObject();
    if (marker.contains(kLeftOutKey))
        return VJSVariant::fromError(DISP_E_PARAMNOTFOUND);
    if (marker.contains(kFunctionKey)) {
        const auto function = ComPtr<IUnknown>::adopt(new PageFunction(m_id, marker[kFunctionKey].toInt()));
        return VJSVariant::fromObject(function.get());
    }
    if (marker.contains(kObjectKey)) {
        const auto handle = std::size_t(marker[kObjectKey].toInt(-1));
        return VJSVariant::fromObject(handle < m_objects.size() ? m_objects[handle].get() : nullptr);
    }
    return toScriptValue(value.toVariant());
}

QJsonValue ScriptSession::toScript(const VJSVariant &value)
{
    if (const auto object = objectIn(value).query<IJSExtentionObject>(IID_IJSExtentionObject))
        return describe(object);
    return QJsonValue::fromVariant(VJSApiUtil::ConvertJSVariantToQVariant(value));
}

QJsonObject ScriptSession::describe(const ComPtr<IJSExtentionObject> &object)
{
    VJSMemberList members;
    object->memberTable({m_id}, members);
    QJsonObject operations;
    for (const VJSMember &member : members) {
        if (member.kind != VJSMemberKind::PropertyWrite)
            operations[member.name] = member.kind == VJSMemberKind::Method ? "call" : "read";
    }
    m_objects.push_back(object);
    return {{kObjectKey, int(m_objects.size()) - 1}, {"members", operations}};
}

} // namespace standin
