#pragma once

// The host's script engine, into which an add-on installs objects with native functions.

#include "foundation/platform/vjsvariant.h"

#include <QString>
#include <QWidget>

#include <map>
#include <vector>

// Where a call came from. It may be copied and kept for later callbacks.
struct VJSCallContext
{
    quintptr browser = 0;
    quintptr engineData[3] = {};
};

// Holds every argument that the script passed, declared or not.
struct VJSArguments
{
    quint32 count = 0;
    VJSVariant *values = nullptr;

    VJSVariant &operator[](quint32 index) const { return values[index]; }
};

class IJSExtentionObject;

// A property read gets no arguments, and a property write gets the new value as its only one.
using VJSNativeFunction = HRESULT (*)(IJSExtentionObject *self, const VJSCallContext &context,
                                      const VJSArguments &arguments, VJSVariant &result);

enum class VJSMemberKind { Method = 0, PropertyRead = 1, PropertyWrite = 2 };
enum class VJSArgumentMode { Required = 0, Callback = 1, Optional = 2 };

struct VJSArgumentInfo
{
    VARTYPE type = VT_EMPTY;
    VJSArgumentMode mode = VJSArgumentMode::Optional;
};

struct VJSMember
{
    QString name;
    VJSMemberKind kind = VJSMemberKind::Method;
    VARTYPE resultType = VT_UNKNOWN;
    VJSNativeFunction function = nullptr;
    std::vector<VJSArgumentInfo> arguments;
};

using VJSMemberTable = std::map<std::pair<QString, VJSMemberKind>, VJSMember>;
using VJSMemberList = std::vector<VJSMember>;

inline constexpr IID IID_IJSExtentionObject = {
    0x42710844, 0x66D0, 0x463E, {0x93, 0xF0, 0xC1, 0xC2, 0x82, 0xFD, 0x98, 0x6D}};

// A native object as scripts see it.
class IJSExtentionObject : public IUnknown
{
public:
    // Negative on failure.
    virtual qint32 classId() = 0;
    virtual HRESULT readProperty(const VJSCallContext &context, const QString &name, VJSVariant &result) = 0;
    virtual HRESULT writeProperty(const VJSCallContext &context, const QString &name, VJSVariant &value) = 0;
    virtual HRESULT callMethod(const VJSCallContext &context, const QString &name,
                               const VJSArguments &arguments, VJSVariant &result) = 0;
    virtual HRESULT memberTable(const VJSCallContext &context, VJSMemberList &members) = 0;

    virtual QObject *nativeObject() const = 0;
    // The page has let go of the object.
    virtual void onDetached() = 0;
    virtual QObject *setNativeObject(QObject *object) = 0;
    virtual void getObjectType(qint32 *type) const = 0;
    virtual qint32 setObjectType(qint32 type) = 0;
};

// What an add-on's GetExtensionJsApiObjCreateFn returns. It hands both values on to the registry's install.
using VJSObjectCreator = HRESULT (*)(VJSVariant *result, void *engineData);

// Installs native objects and keeps the tables of their members.
class IVJSRegistry
{
public:
    // Makes the object the result of the running call, and takes over one reference to it.
    virtual HRESULT install(IJSExtentionObject *object, VJSVariant *result, void *engineData) = 0;
    // Runs after every method call and property read.
    virtual void finishCall(const VJSCallContext &context, VJSVariant &result) = 0;
    virtual void registerMember(VJSMemberTable &table, const VJSMember &member) = 0;
    virtual void merge(const VJSMemberTable &source, VJSMemberTable &target) = 0;
    virtual HRESULT describe(const VJSMemberTable &table, VJSMemberList &members) = 0;
    // Null when there is no such member.
    virtual const VJSMember *lookUp(const VJSMemberTable &table, const QString &name, VJSMemberKind kind) = 0;

protected:
    virtual ~IVJSRegistry() = default;
};

// The way back into a page.
class IVJSCallService
{
public:
    // Calls a function that a page passed as an argument. Fails once that page is gone.
    virtual HRESULT call(const VJSCallContext &context, const VJSVariant &function,
                         const std::vector<VJSVariant> &arguments) = 0;

protected:
    virtual ~IVJSCallService() = default;
};

// Lets the host watch the calls of an object's members, or offer others.
class IVJSHook
{
public:
    // True when the script is to see the members put into `replacement` in place of the table's.
    virtual bool replaceMembers(const QString &scope, const VJSCallContext &context,
                                const VJSMemberTable &table, VJSMemberTable &replacement) = 0;
    virtual void traceCall(const QString &scope, const VJSCallContext &context, const VJSMember &member) = 0;

protected:
    virtual ~IVJSHook() = default;
};

// The browser that a call came from.
class IVJSBrowser
{
public:
    virtual QString identifier() const = 0;
    virtual quintptr browserHandle() const = 0;

protected:
    virtual ~IVJSBrowser() = default;
};

// Everything here is used on the GUI thread and belongs to the host.
class IVJSCore
{
public:
    virtual IVJSRegistry *registry() = 0;
    // These three may be null.
    virtual IVJSCallService *callService() = 0;
    virtual IVJSHook *hook() = 0;
    virtual IVJSBrowser *browser(quintptr id) = 0;
    virtual qint32 createClassId() = 0;

protected:
    virtual ~IVJSCore() = default;
};

// Finds a web view by its browser's identifier.
class VCefViewManager
{
public:
    static VCefViewManager *instance();
    QWidget *getWebviewWidget(const QString &identifier) const;
};

// Finds a web view by its browser's handle.
class VxJsapiBrowserWidget
{
public:
    static QWidget *GetWidget(quintptr handle);
};

namespace nuolite {

// Null in a host without a script engine.
IVJSCore *GetNUOJSCore();

} // namespace nuolite
