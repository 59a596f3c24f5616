#include "webapi/script/vjcextendjsobj.h"

qint32 VJCExtentionObjBase::classId()
{
    qint32 &id = classInfo().id;
    if (id >= 0)
        return id;
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (!core)
        return E_FAIL;
    id = core->createClassId();
    return id;
}

HRESULT VJCExtentionObjBase::readProperty(const VJSCallContext &context, const QString &name,
                                          VJSVariant &result)
{
    return dispatch(context, name, VJSMemberKind::PropertyRead, {}, result);
}

HRESULT VJCExtentionObjBase::writeProperty(const VJSCallContext &context, const QString &name,
                                           VJSVariant &value)
{
    VJSVariant unused;
    return dispatch(context, name, VJSMemberKind::PropertyWrite, {1, &value}, unused);
}

HRESULT VJCExtentionObjBase::callMethod(const VJSCallContext &context, const QString &name,
                                        const VJSArguments &arguments, VJSVariant &result)
{
    return dispatch(context, name, VJSMemberKind::Method, arguments, result);
}

HRESULT VJCExtentionObjBase::memberTable(const VJSCallContext &context, VJSMemberList &members)
{
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (!core)
        return E_FAIL;
    IVJSRegistry &registry = *core->registry();
    ClassInfo &info = classInfo();
    if (info.members.empty()) {
        VJSMemberTable fresh;
        info.registerMembers(registry, fresh);
        registry.merge(fresh, info.members);
    }

    VJSMemberTable replacement;
    IVJSHook *hook = core->hook();
    const bool replaced = hook && hook->replaceMembers({}, context, info.members, replacement);
    return registry.describe(replaced ? replacement : info.members, members);
}

void VJCExtentionObjBase::getObjectType(qint32 *type) const
{
    if (type)
        *type = m_objectType;
}

HRESULT VJCExtentionObjBase::dispatch(const VJSCallContext &context, const QString &name, VJSMemberKind kind,
                                      const VJSArguments &arguments, VJSVariant &result)
{
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (!core)
        return E_FAIL;
    const VJSMember *member = core->registry()->lookUp(classInfo().members, name, kind);
    if (!member || !member->function)
        return E_NOTIMPL;
    if (IVJSHook *hook = core->hook())
        hook->traceCall({}, context, *member);

    const HRESULT outcome = member->function(this, context, arguments, result);
    if (kind != VJSMemberKind::PropertyWrite)
        core->registry()->finishCall(context, result);
    return outcome;
}
