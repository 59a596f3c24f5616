/*
 * Puts the answer of a script call into its return value, then logs the function name, code and
 * error text as one JSON line. For a boolean answer the result is logged too, while a JSON result
 * is left out of the log.
 */
#include "foundation/scriptanswer.h"

#include "foundation/host/nuolite/vjsapiutil.h"
#include "foundation/log.h"

namespace {

// The three fixed fields are inserted last, so they replace a field of the same name in the
// record.
void logAnswer(const QString &functionName, int code, const QString &errorText, QVariantMap record = {})
{
    record.insert("functionName", functionName);
    record.insert("code", code);
    record.insert("errMsg", errorText);
    logInfo(VJSApiUtil::convertQVariantMapToJsonString(record));
}

} // namespace

void setJsReturn(const QString &functionName, VJSVariant &returnValue, VARIANT_BOOL code,
                 const QString &errorText, IJSONValue *result)
{
    VJSApiUtil::setRetVal(returnValue, code, errorText, result);
    logAnswer(functionName, code, errorText);
}

void setJsReturnBool(const QString &functionName, VJSVariant &returnValue, VARIANT_BOOL code,
                     const QString &errorText, bool result)
{
    VJSApiUtil::setRetVal(returnValue, code, errorText, result);
    logAnswer(functionName, code, errorText, {{"result", result}});
}
