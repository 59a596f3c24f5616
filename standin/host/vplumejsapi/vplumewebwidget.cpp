#include "foundation/host/vplumejsapi/vplumewebwidget.h"

#include "foundation/host/vplumejsapi/vplumejsapi.h"

VPlumeWebWidget::VPlumeWebWidget(QWidget *parent, const QString &name, WidgetType type)
    : VPlumeCommonWebWidget(parent, name, type)
{}

nuolite::VxCommonJsApi *VPlumeWebWidget::createJsApi()
{
    auto *api = new VPlumeJsApi(container(), this);
    connect(api, &VPlumeJsApi::webPageInitialed, this, &VPlumeWebWidget::showWebWidget);
    return api;
}

void VPlumeWebWidget::notifySelectedShapeInfo(const VPlumeShapeInfo &, bool) {}

void VPlumeWebWidget::onUpdateWidgetSize()
{
    updateGeometry();
}
