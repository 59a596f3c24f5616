#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"
#include "foundation/host/vplumeresnetwork/resdownloadrequest.h"

#include <functional>

// The host's download service. The host owns the object.
class IVPlumeResNetwork
{
public:
    using SuccessCallback = std::function<void(const QString &requestId, const DownloadSuccessInfo &info)>;
    using ProgressCallback = std::function<void(const QString &requestId, int percent)>;
    using FailureCallback = std::function<void(const QString &requestId, const DownloadFailInfo &info)>;

    // Returns the request's id. Progress is followed by exactly one result, on the GUI thread, never from
    // inside this call; any callback may be empty. The file appears only when it is whole and checked, and
    // a failure harms no file that was there.
    virtual QString requestResource(const ResDownloadRequest &request, SuccessCallback onSuccess,
                                    ProgressCallback onProgress, FailureCallback onFailure) = 0;
    // Stops a request that has no result yet: it gets none, and writes no file.
    virtual void cancelRequest(const QString &requestId) = 0;

protected:
    ~IVPlumeResNetwork() = default;
};

// The export "GetIVPlumeResNetwork" of vplumeresnetwork.
using GetIVPlumeResNetworkFn = IVPlumeResNetwork *(*)();
