#pragma once

#include "webapi/script/vjcunknownwarp.h"

#include <QPointer>

// What all of the add-on's script objects share: the engine's two fields, and the dispatch of a call through
// the class's member table. Every operation that needs the engine fails with E_FAIL without one.
class VJCExtentionObjBase : public VJCUnknownWarp<IJSExtentionObject>
{
public:
    qint32 classId() override;
    HRESULT readProperty(const VJSCallContext &context, const QString &name, VJSVariant &result) override;
    HRESULT writeProperty(const VJSCallContext &context, const QString &name, VJSVariant &value) override;
    HRESULT callMethod(const VJSCallContext &context, const QString &name, const VJSArguments &arguments,
                       VJSVariant &result) override;
    HRESULT memberTable(const VJSCallContext &context, VJSMemberList &members) override;

    QObject *nativeObject() const override { return m_nativeObject; }
    void onDetached() override {}
    QObject *setNativeObject(QObject *object) override { return m_nativeObject = object; }
    void getObjectType(qint32 *type) const override;
    qint32 setObjectType(qint32 type) override { return m_objectType = type; }

protected:
    struct ClassInfo
    {
        void (*registerMembers)(IVJSRegistry &registry, VJSMemberTable &table);
        // Filled when the engine first asks for the members.
        VJSMemberTable members = {};
        qint32 id = -1;
    };

    virtual ClassInfo &classInfo() const = 0;

private:
    HRESULT dispatch(const VJSCallContext &context, const QString &name, VJSMemberKind kind,
                     const VJSArguments &arguments, VJSVariant &result);

    QPointer<QObject> m_nativeObject;
    qint32 m_objectType = 0;
};

// The base of a script class, which supplies `static void registerMembers(IVJSRegistry &, VJSMemberTable &)`.
template <typename Class>
class VJCExtendJsObj : public VJCExtentionObjBase
{
    ClassInfo &classInfo() const final
    {
        static ClassInfo info{&Class::registerMembers};
        return info;
    }
};
