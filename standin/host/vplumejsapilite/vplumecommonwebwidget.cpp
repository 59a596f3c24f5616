#include "foundation/host/vplumejsapilite/vplumecommonwebwidget.h"

#include "foundation/host/nuolite/vxcommonjsapi.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"

VPlumeCommonWebWidget::VPlumeCommonWebWidget(QWidget *parent, const QString &name, WidgetType type)
    : VxCommonWebWidget(parent, name)
    , m_type(type)
{}

void VPlumeCommonWebWidget::callbackToJS(const QString &name, const QString &text, bool keep)
{
    if (jsApi())
        jsApi()->callbackToJS(name, text, keep);
}

void VPlumeCommonWebWidget::onScriptReady()
{
    if (m_type == Dialog && container())
        container()->setPageFocus(true);
}

void VPlumeCommonWebWidget::updateUserInfoCookie()
{
    callbackToJS("userInfoChanged", {}, false);
}
