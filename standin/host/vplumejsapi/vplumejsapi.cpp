#include "foundation/host/vplumejsapi/vplumejsapi.h"

#include "foundation/host/nuolite/vdcinfoc.h"

namespace {

constexpr char kEntranceProperty[] = "vlmInfo";

class FeatureHandler : public VxWebViewJSApiHandler
{
    Q_OBJECT
public:
    FeatureHandler(QObject *api, QWidget *widget) : VxWebViewJSApiHandler(api), m_widget(widget)
    {
        setObjectName("common.plumefeature");
    }

public slots:
    void getVLMInfo(VxWebViewJSContext &context)
    {
        QVariant entrance = property(kEntranceProperty);
        if (!entrance.isValid() && m_widget)
            entrance = m_widget->property(kEntranceProperty);
        nuolite::VxCommonJsApi::setResult(context, entrance.toMap());
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace

VPlumeJsApi::VPlumeJsApi(VxWebViewContainer *container, QWidget *parent)
    : VPlumeCommonJsApi(container, parent)
{
    new FeatureHandler(this, parent);
}

void VPlumeJsApi::publishMsg(plume::FunctionError error, const QString &message)
{
    callbackToJS("onPublishMsg", formatResult(QVariantMap{{"errorCode", int(error)}, {"message", message}}),
                 true);
}

void VPlumeJsApi::dataReportVLM(const ResourceInfo &request, const ApplyResultInfo &result,
                                const QString &eventName)
{
    QHash<QString, QString> fields;
    const QVariantMap entrance = request.extInfo[kEntranceProperty].toMap();
    for (auto field = entrance.begin(); field != entrance.end(); ++field)
        fields.insert(field.key(), field.value().toString());
    fields.insert({{"module", getModuleName()},
                   {"resource_type", request.type},
                   {"resource_id", request.id},
                   {"error_code", QString::number(result.errorCode)},
                   {"error_msg", result.errMsg}});
    VDcInfoC::instance()->postGeneralEvent(eventName, fields, 0, 0, 1, false);
}

#include "vplumejsapi.moc"
