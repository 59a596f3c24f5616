#pragma once

#include "foundation/host/vplumeresnetwork/ivplumeresnetwork.h"

// Hands a download to the host and returns the request's id. Progress is followed by one success or failure,
// on the GUI thread and never from inside this call. Without the host's service the id is empty and the
// failure has the code NoService. The callbacks may be empty; they are not bound to any object's life.
QString dispatchResourceRequest(const ResDownloadRequest &request,
                                IVPlumeResNetwork::SuccessCallback onSuccess,
                                IVPlumeResNetwork::ProgressCallback onProgress,
                                IVPlumeResNetwork::FailureCallback onFailure);
