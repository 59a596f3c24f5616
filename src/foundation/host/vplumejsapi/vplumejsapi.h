#pragma once

#include "foundation/host/vplumejsapilite/vplumecommonjsapi.h"

namespace plume {

// Any other value is the failing service's own code.
enum class FunctionError : int { None = 0 };

} // namespace plume

// One resource to apply to a document.
struct ResourceInfo
{
    QString type;
    QString id;
    QVariantMap extInfo;
};

struct ApplyResultInfo
{
    QString type;
    QString id;
    QVariantMap extInfo;
    int errorCode = 0;
    QString errMsg;
};

// The script object of pages that offer resources. It also answers "common.plumefeature.getVLMInfo" with the
// property "vlmInfo" of that method's handler, or else of the hosting widget.
class VPlumeJsApi : public VPlumeCommonJsApi
{
    Q_OBJECT
public:
    VPlumeJsApi(VxWebViewContainer *container, QWidget *parent);

protected:
    // Tells the page of an outcome, as the push "onPublishMsg" with {"errorCode", "message"}.
    void publishMsg(plume::FunctionError error, const QString &message);
    // Posts the usage event of one apply.
    void dataReportVLM(const ResourceInfo &request, const ApplyResultInfo &result, const QString &eventName);
};
