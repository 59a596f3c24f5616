#pragma once

#include "foundation/host/nuolite/nuojscore.h"

#include <QVariantMap>

class IJSONValue;
class IVDocument;
class VxMainWindow;

// What the native functions share: where a call came from, its arguments, and its answer.

// The main window that holds the calling page, and that window's document. Both may be null.
VxMainWindow *callerMainWindow(const VJSCallContext &context);
IVDocument *callerActiveDocument(const VJSCallContext &context);
// The open document that pages know by that id, or null.
IVDocument *findDocumentById(const QString &docId);

bool isArgumentGiven(const VJSArguments &arguments, quint32 index);
// True for functions too.
bool isObjectVariant(const VJSVariant &variant);
VARTYPE baseTypeOf(const VJSVariant &variant);
QVariant valueOf(const VJSVariant &variant);

// Fills the return slot of one call. Each operation gives what the function then returns to the engine.
class ScriptAnswer
{
public:
    ScriptAnswer(const char *className, const char *functionName, VJSVariant &returnSlot);

    HRESULT succeed(const QString &remark = {}) const;
    HRESULT succeedWith(IJSONValue *result) const;
    HRESULT succeedWith(const QVariantMap &result) const;
    // The call was understood and is turned down.
    HRESULT refuse(const QString &reason, bool result = false) const;
    // The call has nothing to work on: no result, and E_FAIL.
    HRESULT fail(const QString &reason) const;

private:
    const QString m_name;
    VJSVariant &m_returnSlot;
};
