#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"

#include <QUrl>

#include <functional>

// The host's HTTP service. The host owns the object.
class IVPlumeNetWork
{
public:
    enum Method { Get = 1, Post = 2, Put = 3 };

    using SuccessCallback = std::function<void(const QByteArray &body)>;
    using FailureCallback = std::function<void(DownloadFailInfo info)>;

    // Options: "header" (a map of header names to values), "data" (the body, text or bytes), "plgName",
    // "maxBytes" (a reply that announces or brings more bytes fails; without it the host's own bound holds).
    // Exactly one callback is called, on the GUI thread, never from inside this call; either may be empty.
    // Requests to the font service carry the account's credentials.
    virtual void request(const QUrl &url, const QVariantMap &options, int method, SuccessCallback onSuccess,
                         FailureCallback onFailure, int timeoutMs, int retries = 0, int priority = 1) = 0;

protected:
    ~IVPlumeNetWork() = default;
};

// The export "GetPlumeNetWork" of vplumebase.
using GetPlumeNetWorkFn = IVPlumeNetWork *(*)();
