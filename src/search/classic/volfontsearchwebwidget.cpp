#include "search/classic/volfontsearchwebwidget.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vrt/vrt.h"
#include "gallery/section/volfont.h"
#include "search/classic/volfontsearchwebpageapi.h"
#include "search/classic/volfontsearchwidget.h"
#include "webapi/errorpage.h"

using Api = VOlFontSearchWebpageApi;
using WebWidget = VOlFontSearchWebWidget;

WebWidget::VOlFontSearchWebWidget(QWidget *parent, VOlFont *owner, VOlFontSearchWidget *searchWidget)
    : VPlumeWebWidget(parent, "glyphora_search", UnknownType)
    , m_owner(owner)
    , m_searchWidget(searchWidget)
{
    setProperty("qtspyName", "VOlFontSearchWebWidget");
}

void WebWidget::init(const QString &address, const QString &pageName, bool showWaiting,
                     nuolite::JsApiFlag flag)
{
    VPlumeWebWidget::init(address, pageName, showWaiting, flag);
    if (!m_owner)
        return;
    const QVariantMap globals{{"entry_id", m_owner->olFontEntryId()}, {"first_entry", m_owner->firstEntry()}};
    container()->addStartupScript(vrt::appName() + '_' + m_owner->firstEntry(),
                                  "window.__ONLINEFONT__=" + JsonHelper::variantMapSerialize(globals));
}

nuolite::VxCommonJsApi *WebWidget::createJsApi()
{
    m_jsApi = new Api(container(), this);
    m_jsApi->setOwner(m_owner);
    if (m_searchWidget) {
        connect(m_jsApi, &Api::sigSetLineEditText, m_searchWidget, &VOlFontSearchWidget::onSetLineEditText);
        connect(m_jsApi, &Api::sigHideSearchPage, m_searchWidget, &VOlFontSearchWidget::onHideSearchPage);
    }
    connect(m_jsApi, &Api::webScriptReady, this, &WebWidget::showWebWidget);
    return m_jsApi;
}

QUrl WebWidget::getErrorPage()
{
    return errorPageUrl();
}

void WebWidget::setEntrance(const QString &entry)
{
    if (m_jsApi)
        m_jsApi->setEntrance({entry, "cjrec"});
}

void WebWidget::pushUIEvent(const QString &action, const QVariantMap &params)
{
    if (!action.isEmpty())
        callbackToJS("orbPushUIEvent",
                     JsonHelper::variantMapSerialize({{"action", action}, {"params", params}}), true);
}

void WebWidget::pushSearch(const QVariantMap &searchParams)
{
    QVariantMap params = searchParams;
    params.insert("local", Api::installedMatches(searchParams["keyword"].toString()));
    pushUIEvent("searchFont", params);
}

void WebWidget::showEvent(QShowEvent *event)
{
    VPlumeWebWidget::showEvent(event);
    pushUIEvent("pannelShowed", {});
    Api::endLivePreview(m_owner);
}

void WebWidget::hideEvent(QHideEvent *event)
{
    VPlumeWebWidget::hideEvent(event);
    if (isPageLoaded())
        pushUIEvent("pannelHidden", {});
}
