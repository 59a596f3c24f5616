#pragma once

#include "foundation/host/vplumejsapilite/vplumecommonwebwidget.h"

// The web widget of the store's drop-downs and panes. Its script object is a VPlumeJsApi unless overridden.
class VPlumeWebWidget : public VPlumeCommonWebWidget
{
    Q_OBJECT
public:
    VPlumeWebWidget(QWidget *parent, const QString &name, WidgetType type);

protected:
    nuolite::VxCommonJsApi *createJsApi() override;
};
