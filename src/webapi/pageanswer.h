#pragma once

#include "foundation/host/nuolite/vxwebviewjscontext.h"

// The status pair of a page call's answer.

inline void setCallStatus(VxWebViewJSContext &context, const char *status, const QString &message)
{
    context.result()[nuolite::g_str_callstatus] = status;
    context.result()[nuolite::g_str_errormsg] = message.toStdString();
}

inline void setCallSucceeded(VxWebViewJSContext &context)
{
    setCallStatus(context, nuolite::g_str_ok, "success");
}

inline void setCallFailed(VxWebViewJSContext &context, const QString &message)
{
    setCallStatus(context, "error", message);
}

// Writes the member "result" and no status.
inline void setCallText(VxWebViewJSContext &context, const QString &text)
{
    context.result()["result"] = text.toStdString();
}
