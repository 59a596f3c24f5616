#pragma once

#include "foundation/host/nuolite/ijsonvalue.h"

#include <QVariant>

// Conversions between script values and Qt's, and the shaping of a native function's answer.
class VJSApiUtil
{
public:
    // The page receives {"code", "errMsg", "result"}. The code of a success is VARIANT_TRUE.
    static void setRetVal(VJSVariant &returnValue, VARIANT_BOOL code, const QString &errorText,
                          IJSONValue *result);
    static void setRetVal(VJSVariant &returnValue, VARIANT_BOOL code, const QString &errorText, bool result);

    // Arrays become lists and JSON objects maps. Functions and the left-out marker become invalid values.
    static QVariant ConvertJSVariantToQVariant(const VJSVariant &value);
    static QVariantMap convertJSVariantToQVariantMap(const VJSVariant &value);
    static ComPtr<IJSONValue> variantMapToV8JsonValue(const QVariantMap &map);
    static VJSVariant listToVariant(const std::vector<VJSVariant> &values);
    static QString convertQVariantMapToJsonString(const QVariantMap &map);
};
