#pragma once

#include "foundation/platform/vjsvariant.h"

#include <QVariant>

namespace standin {

// Lists become arrays and maps JSON objects; a whole number that fits becomes VT_I4.
VJSVariant toScriptValue(const QVariant &value);
// Null when the value holds no object.
ComPtr<IUnknown> objectIn(const VJSVariant &value);

} // namespace standin
