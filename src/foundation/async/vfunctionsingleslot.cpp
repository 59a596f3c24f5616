#include "foundation/async/vfunctionsingleslot.h"

namespace plume::base {

VFunctionSingleSlot::VFunctionSingleSlot(std::function<void()> function) : m_function(std::move(function)) {}

VFunctionSingleSlot *VFunctionSingleSlot::create(std::function<void()> function)
{
    return new VFunctionSingleSlot(std::move(function));
}

void VFunctionSingleSlot::onTrigger()
{
    if (m_function)
        m_function();
    deleteLater();
}

} // namespace plume::base
