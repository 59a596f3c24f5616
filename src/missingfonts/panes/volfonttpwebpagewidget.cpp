/*
 * Hosts the pane's web page and tells its script when the pane is shown or hidden. Showing the
 * pane and loading the page can finish in either order, and whichever comes second makes the
 * announcement. The script object comes from createJsApi(), so the other methods test for it
 * before use.
 */
#include "missingfonts/panes/volfonttpwebpagewidget.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/network/urls.h"
#include "missingfonts/panes/volfonttpwebpageapi.h"

VOlFontTpWebpageWidget::VOlFontTpWebpageWidget(QWidget *parent) : VPlumeWebWidget(parent, kPageName, TaskPane)
{}

void VOlFontTpWebpageWidget::setEntryInfo(const QStringList &entries)
{
    if (m_api)
        m_api->setEntryInfo(entries);
}

void VOlFontTpWebpageWidget::onWebLoadFinish()
{
    // On a load before the first showing nothing is announced here; showEvent() does it once the
    // page is ready.
    if (m_shownOnce && m_api)
        announceShown();
}

void VOlFontTpWebpageWidget::onTpNavigateUrl(const QString &address)
{
    const QString target = ensureFileUrlScheme(address);
    // Compared as URLs after the scheme is added, so asking for the page already loaded does not
    // reload it.
    if (!container() || container()->url() != QUrl(target, QUrl::TolerantMode))
        reload(target, kPageName);
}

void VOlFontTpWebpageWidget::onSelectPictureAndGoToResCenter(const QVariantMap &params)
{
    VOlFontController::selectImageForFontRecognition(params, this);
}

void VOlFontTpWebpageWidget::showEvent(QShowEvent *event)
{
    VPlumeWebWidget::showEvent(event);
    if (m_api && m_api->isPageReady())
        announceShown();
    if (m_api)
        m_api->setEnabled(true);
    m_shownOnce = true;
}

void VOlFontTpWebpageWidget::hideEvent(QHideEvent *event)
{
    VPlumeWebWidget::hideEvent(event);
    if (!m_api)
        return;
    // Sent while the script object is still enabled; the next line turns it off until the pane is
    // shown again.
    m_api->callbackToJS("pannelHidden", {}, true);
    m_api->setEnabled(false);
}

nuolite::VxCommonJsApi *VOlFontTpWebpageWidget::createJsApi()
{
    m_api = new VOlFontTpWebpageApi(container(), this);
    connect(m_api, &VOlFontWebpageApi::selectImageFont, this,
            &VOlFontTpWebpageWidget::onSelectPictureAndGoToResCenter);
    connect(m_api, &VOlFontWebpageApi::webLoadFinish, this, &VOlFontTpWebpageWidget::onWebLoadFinish);
    connect(m_api, &VOlFontWebpageApi::webScriptReady, this, &VOlFontTpWebpageWidget::showWebWidget);
    return m_api;
}

QWidget *VOlFontTpWebpageWidget::createWaitingWidget()
{
    // Made on first demand and handed out again on later calls.
    if (!m_waitingWidget)
        m_waitingWidget = VPluginLoadWidget::createPluginLoadWidget(this, kPageName, 0.0, false);
    return m_waitingWidget;
}

void VOlFontTpWebpageWidget::announceShown()
{
    m_api->callbackToJS("pannelShowed", {}, true);
    // Activations are ignored while the pane is hidden, so the active document may have changed
    // meanwhile. Callers have already tested m_api.
    m_api->checkActiveDocumentLater();
}
