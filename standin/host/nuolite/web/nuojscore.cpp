#include "foundation/host/nuolite/nuojscore.h"

#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/nuolite/web/scriptengine.h"
#include "host/nuolite/web/scriptsession.h"

#include <QLoggingCategory>

using standin::ScriptSession;

namespace {

Q_LOGGING_CATEGORY(scriptLog, "glyphora.script", QtInfoMsg)

QHash<QString, VJSObjectCreator> &extensions()
{
    static QHash<QString, VJSObjectCreator> creators;
    return creators;
}

class ScriptCore : public IVJSCore, IVJSRegistry, IVJSCallService, IVJSHook
{
    IVJSRegistry *registry() override { return this; }
    IVJSCallService *callService() override { return this; }
    IVJSHook *hook() override { return scriptLog().isDebugEnabled() ? this : nullptr; }
    IVJSBrowser *browser(quintptr id) override { return ScriptSession::find(id); }
    qint32 createClassId() override { return m_classCount++; }

    HRESULT install(IJSExtentionObject *object, VJSVariant *result, void *) override
    {
        const auto reference = ComPtr<IJSExtentionObject>::adopt(object);
        if (!result)
            return E_POINTER;
        *result = VJSVariant::fromObject(object);
        return S_OK;
    }

    void finishCall(const VJSCallContext &context, VJSVariant &result) override
    {
        qCDebug(scriptLog) << "page" << context.browser << "gets a value of type" << result.type();
    }

    void registerMember(VJSMemberTable &table, const VJSMember &member) override
    {
        table[{member.name, member.kind}] = member;
    }

    void merge(const VJSMemberTable &source, VJSMemberTable &target) override
    {
        target.insert(source.begin(), source.end());
    }

    HRESULT describe(const VJSMemberTable &table, VJSMemberList &members) override
    {
        members.clear();
        for (const auto &entry : table)
            members.push_back(entry.second);
        return S_OK;
    }

    const VJSMember *lookUp(const VJSMemberTable &table, const QString &name, VJSMemberKind kind) override
    {
        const auto found = table.find({name, kind});
        return found == table.end() ? nullptr : &found->second;
    }

    HRESULT call(const VJSCallContext &context, const VJSVariant &function,
                 const std::vector<VJSVariant> &arguments) override
    {
        ScriptSession *session = ScriptSession::find(context.browser);
        return session ? session->callFunction(function, arguments) : E_FAIL;
    }

    bool replaceMembers(const QString &, const VJSCallContext &, const VJSMemberTable &,
                        VJSMemberTable &) override
    {
        return false;
    }

    void traceCall(const QString &, const VJSCallContext &context, const VJSMember &member) override
    {
        qCDebug(scriptLog) << "page" << context.browser << "calls" << member.name;
    }

    qint32 m_classCount = 0;
};

} // namespace

void standin::registerScriptExtension(const QString &name, VJSObjectCreator creator)
{
    extensions().insert(name, creator);
}

VJSObjectCreator standin::scriptExtension(const QString &name)
{
    return extensions().value(name);
}

IVJSCore *nuolite::GetNUOJSCore()
{
    static ScriptCore core;
    return &core;
}

VCefViewManager *VCefViewManager::instance()
{
    static VCefViewManager manager;
    return &manager;
}

QWidget *VCefViewManager::getWebviewWidget(const QString &identifier) const
{
    for (const ScriptSession *session : ScriptSession::all()) {
        if (session->identifier() == identifier)
            return session->view();
    }
    return nullptr;
}

QWidget *VxJsapiBrowserWidget::GetWidget(quintptr handle)
{
    const ScriptSession *session = ScriptSession::find(handle);
    return session ? session->view() : nullptr;
}
