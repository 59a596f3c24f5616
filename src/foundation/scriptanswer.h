#pragma once

#include "foundation/platform/oletypes.h"

#include <QString>

class IJSONValue;
class VJSVariant;

// Answer a call from a page's script, and log the answer under the function's qualified name.
// The code is VARIANT_TRUE for success. The caller keeps its reference to the result, which may be null.
void setJsReturn(const QString &functionName, VJSVariant &returnValue, VARIANT_BOOL code,
                 const QString &errorText, IJSONValue *result);
void setJsReturnBool(const QString &functionName, VJSVariant &returnValue, VARIANT_BOOL code,
                     const QString &errorText, bool result);
