#pragma once

#include "foundation/platform/oletypes.h"

// A counted object that has one interface only.
template <typename Interface>
class Counted : public RefCounted<Interface>
{
public:
    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        return answerQuery(this, iid, {}, object);
    }
};

// Gives a new object to the caller through an out-parameter.
template <typename Object, typename Interface, typename... Arguments>
HRESULT handOut(Interface **out, Arguments &&...arguments)
{
    if (!out)
        return E_POINTER;
    *out = new Object(std::forward<Arguments>(arguments)...);
    return S_OK;
}
