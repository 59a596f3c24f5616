#pragma once

#include "foundation/host/nuolite/ijsonvalue.h"
#include "foundation/host/nuolite/nuojscore.h"

#include <type_traits>

template <typename Interface>
using VJCVS_RefCountWarp = RefCounted<Interface>;

// IUnknown for the two kinds of object that the add-on hands to the script engine.
template <typename Interface>
class VJCUnknownWarp : public VJCVS_RefCountWarp<Interface>
{
public:
    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        if constexpr (std::is_same_v<Interface, IJSONValue>)
            return answerQuery(this, iid, {IID_IJSONValue, IID_IJSONValueBase}, object);
        else
            return answerQuery(this, iid, {IID_IJSExtentionObject}, object);
    }
};
