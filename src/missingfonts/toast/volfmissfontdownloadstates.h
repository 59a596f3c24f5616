#pragma once

#include "missingfonts/toast/volfdownloadtoaststate.h"

#include <memory>
#include <vector>

// The four states of VOlFMissFontDownloadToast, in the order of their ids.
std::vector<std::unique_ptr<VOlFDownloadToastState>> createMissFontDownloadStates();
