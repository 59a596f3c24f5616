#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "host/session/httpcall.h"

#include <QCoreApplication>

using standin::HttpCall;

namespace {

class NetWork final : public IVPlumeNetWork
{
public:
    void request(const QUrl &url, const QVariantMap &options, int method, SuccessCallback onSuccess,
                 FailureCallback onFailure, int timeoutMs, int, int) override
    {
        HttpCall::Request request;
        request.url = url;
        request.verb = method == Put ? "PUT" : method == Post ? "POST" : "GET";
        request.headers = options["header"].toMap();
        request.body = options["data"].toByteArray();
        request.timeoutMs = timeoutMs;
        request.maxBytes = options["maxBytes"].toLongLong();

        auto *call = new HttpCall(request, QCoreApplication::instance());
        if (onSuccess)
            QObject::connect(call, &HttpCall::succeeded, call, std::move(onSuccess));
        if (onFailure)
            QObject::connect(call, &HttpCall::failed, call, std::move(onFailure));
    }
};

} // namespace

extern "C" IVPlumeNetWork *GetPlumeNetWork()
{
    static NetWork service;
    return &service;
}
