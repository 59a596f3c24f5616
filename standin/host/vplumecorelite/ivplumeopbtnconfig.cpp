#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"

// The interface has a signal, so it lives in the linked library although its implementation is loaded later.

IVPlumeOpBtnConfig::IVPlumeOpBtnConfig() = default;

IVPlumeOpBtnConfig::~IVPlumeOpBtnConfig() = default;
