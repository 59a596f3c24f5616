/*
 * Shows the online-font page in a modal dialog and passes native events on to it. createJsApi ties
 * the page's script object back to the dialog, so that its load, ready and manage-page signals
 * arrive here as slots. Loading and showing can finish in either order, and m_shown, m_pageLoaded
 * and the push queue reconcile the two. User info reaches the page through the listener that the
 * constructor registers and the destructor removes.
 */
#include "webapi/onlinefonts/volfontwebpagewidget.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/log.h"
#include "foundation/network/webpages.h"
#include "foundation/widgethelpers.h"
#include "webapi/errorpage.h"
#include "webapi/onlinefonts/volfontwebpageapi.h"

namespace {

constexpr QSize kDialogSize(800, 560);
// From this factor on, a page's pixels are never the screen's.
constexpr qreal kAlwaysScaledDpi = 1.5;
constexpr char kShownPush[] = "pannelShowed";
constexpr char kManageRoute[] = "#/cloudfonts/fontpannel/mine/manage";

} // namespace

VOlFontWebpageWidget::VOlFontWebpageWidget(QWidget *parent) : VPlumeCommonWebDiaglog(parent, "glyphora_pop")
{
    setProperty("winClassName", "VOlFontWebpageWidget");
    setOutlined(true);
    setFixedSize(popupSizeForScreen(this, VORBStyle::dpiScaledSize(kDialogSize)));
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    if (IVPlumeUserInfo *userInfo = getPlumeUserInfo())
        userInfo->registerListener(kModuleName, this);
}

VOlFontWebpageWidget::~VOlFontWebpageWidget()
{
    if (IVPlumeUserInfo *userInfo = getPlumeUserInfo())
        userInfo->unregisterListener(this);
}

void VOlFontWebpageWidget::init(const QString &address, const QString &pageName, bool, nuolite::JsApiFlag)
{
    // This runs again on the same dialog when the manage page is opened, so the container gets the
    // title bar rectangle anew each time.
    VPlumeCommonWebDiaglog::init(address, pageName, true, nuolite::WithJsApi);
    container()->setTitleBarRect(titleBarRect());
}

nuolite::VxCommonJsApi *VOlFontWebpageWidget::createJsApi()
{
    auto *api = new VOlFontWebpageApi(container(), this);
    connect(api, &VOlFontWebpageApi::webLoadFinish, this, &VOlFontWebpageWidget::onWebLoadFinish);
    connect(api, &VOlFontWebpageApi::gotoManagePage, this, &VOlFontWebpageWidget::onGotoManagePage);
    connect(api, &VOlFontWebpageApi::webScriptReady, this, &VOlFontWebpageWidget::onScriptReady);
    connect(api, &VOlFontWebpageApi::webScriptReady, this, &VOlFontWebpageWidget::showWebWidget);
    // The entrance is handed over here, once per script object; a later setEntrance changes only
    // the dialog's own list.
    api->setEntrance(m_entrance);
    api->setVlmData(vlmData());
    return api;
}

QUrl VOlFontWebpageWidget::getErrorPage()
{
    return errorPageUrl();
}

void VOlFontWebpageWidget::closeWindow(CloseReason)
{
    close();
}

// Pairs with onWebLoadFinish so that the shown push goes out whichever event comes first. If the
// page is ready before the dialog shows, it is sent here; otherwise m_shown makes onWebLoadFinish
// send it.
void VOlFontWebpageWidget::showEvent(QShowEvent *event)
{
    const auto *api = qobject_cast<VOlFontWebpageApi *>(jsApi());
    if (api && api->isPageReady())
        callbackToJS(kShownPush, {}, true);
    m_shown = true;
    centerOnMainWindow();
    VPlumeCommonWebDiaglog::showEvent(event);
}

void VOlFontWebpageWidget::centerOnMainWindow()
{
    // With a window of 1200 by 800 whose area starts at global (100, 50), the centre maps to (699,
    // 449), and an 800 by 560 dialog moves to (299, 169). Without a main window the dialog stays
    // where it is.
    if (const QWidget *window = relatedMainWindow(this))
        move(window->mapToGlobal(window->rect().center()) - QPoint(width() / 2, height() / 2));
}

void VOlFontWebpageWidget::onWebLoadFinish()
{
    if (m_shown)
        callbackToJS(kShownPush, {}, true);
    // Set before the queue is drained, so a push raised meanwhile is sent directly. The waiting
    // ones leave in the order they arrived.
    m_pageLoaded = true;
    while (!m_queuedPushes.isEmpty()) {
        const Push push = m_queuedPushes.dequeue();
        callbackToJS(push.name, push.text, true);
    }
}

void VOlFontWebpageWidget::onAllInfoUpdate(const QVariantMap &info)
{
    const QJsonObject update{{"callstatus", "ok"}, {"result", QJsonObject::fromVariantMap(info)}};
    callbackWhenLoaded("onAllInfoUpdate", JsonHelper::convertQJsonToString(update));
    logInfo("VOlFontWebpageWidget::onAllInfoUpdate callback to js " + JsonHelper::variantMapSerialize(info));
}

void VOlFontWebpageWidget::callbackWhenLoaded(const QString &name, const QString &text)
{
    if (m_pageLoaded)
        callbackToJS(name, text, true);
    else
        m_queuedPushes.enqueue({name, text});
}

void VOlFontWebpageWidget::onGotoManagePage()
{
    init(glyphoraWebResourcePath() + "/index.html" + kManageRoute, "glyphora_fontmanage", true);
}

void VOlFontWebpageWidget::onSetDragArea(const QRect &area)
{
    // At a factor of 1.25 the container decides whether the page's rectangle is scaled; at 1.5 it
    // is scaled without asking, even with no container.
    const bool scale =
        VORBStyle::dpi() >= kAlwaysScaledDpi || (container() && container()->needsDpiScaling());
    setTitleBarRect(scale ? VORBStyle::dpiScaledRect(area) : area);
}

void VOlFontWebpageWidget::onBrowserCreated()
{
    VPlumeCommonWebDiaglog::onBrowserCreated();
    // Unique, because init can run more than once on this dialog and a repeated call must not add
    // a second connection to the same container.
    connect(container(), &VxWebViewContainer::closeExceptionWebPage, this, &QWidget::close,
            Qt::UniqueConnection);
}

void VOlFontWebpageWidget::onBrowserException(int code)
{
    showExceptionClose();
    VPlumeCommonWebDiaglog::onBrowserException(code);
}
