/*
 * Shows a web page in a pane or floating panel and passes events between the host and that page.
 * createJsApi() makes the script object once and connects it, so a successful insert leads back to
 * pushSimilarFontSearch(). Showing, hiding and selection changes are pushed to the page by name.
 * The word type given at construction decides between the bullets variant and the plain text one.
 */
#include "webapi/textresources/panes/vxplumetexttaskpane.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vpluginloadwidget.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxonlinewidget.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/widgethelpers.h"
#include "webapi/textresources/panes/vxtpplumeonlinebulletsjsapi.h"

#include <QStackedWidget>

namespace {

constexpr char kEntranceProperty[] = "vlmInfo";
constexpr int kCompactPanelHeight = 340;
constexpr int kTextBoxPanelHeight = 472;

} // namespace

QVariantMap textResourceEntrance(const QString &wordType, const QString &firstEntry,
                                 const QString &secondEntry)
{
    // The word type is lowered here, so "OnlineBullet" is sent as "onlinebullet".
    return {{"func", "plume_beautify"},
            {"second_func", wordType.toLower()},
            {"first_entry", firstEntry},
            {"second_entry", secondEntry}};
}

VxPlumeTextTaskPane::VxPlumeTextTaskPane(const QString &wordType, QWidget *parent)
    : VPlumeWebWidget(parent, kPageName, TaskPane)
    , m_wordType(wordType)
{}

void VxPlumeTextTaskPane::setVlmInfo(const QVariantMap &entrance)
{
    // Kept on the pane and also on the handler of the page's getVLMInfo call. Before the script
    // object exists, only the pane receives it.
    setProperty(kEntranceProperty, entrance);
    if (QObject *handler = jsApi() ? jsApi()->findHandler("common.plumefeature.getVLMInfo") : nullptr)
        handler->setProperty(kEntranceProperty, entrance);
}

void VxPlumeTextTaskPane::pushSimilarFontSearch()
{
    // The cast gives null both for a missing script object and for one of another class; nothing
    // is sent then.
    auto *api = qobject_cast<VxTpPlumeTextJsApi *>(jsApi());
    if (!api)
        return;
    IVPlumeTextService *text = getPlumeTextService();
    // Without the text service the search is still sent, with an empty "data" object.
    const QJsonObject search{{"clientEntrance", "tp"},
                             {"searchType", "similar"},
                             {"data", text ? text->similarFontSearchData() : QJsonObject()}};
    api->ensureNotifyJsActionAndData("search", JsonHelper::convertQJsonToString(search));
}

void VxPlumeTextTaskPane::onAllInfoUpdate(const QVariantMap &)
{
    updateUserInfoCookie();
}

void VxPlumeTextTaskPane::notifySelectedShapeInfo(const VPlumeShapeInfo &, bool)
{
    // A hidden pane sends no search when the selection changes.
    if (isVisible())
        pushSimilarFontSearch();
}

void VxPlumeTextTaskPane::notifyPartTimeImportFinished()
{
    callbackToJS("notifyDisplay", {}, true);
    // The receiver is called by name, so this class needs no knowledge of the type that holds the
    // stack.
    if (const auto *stack = nearestAncestor<QStackedWidget>(nearestAncestor<VxOnlineWidget>(this)))
        QMetaObject::invokeMethod(stack->parentWidget(), "notifyPlumeFeaturesChanged",
                                  Q_ARG(QWidget *, this));
}

void VxPlumeTextTaskPane::showEvent(QShowEvent *event)
{
    VPlumeWebWidget::showEvent(event);
    callbackToJS("notifyDisplay", {}, true);
    // Repeated on every show, since isCompactPanel() is asked afresh each time.
    if (m_isTextBox)
        fitTextBoxPanel();
}

void VxPlumeTextTaskPane::fitTextBoxPanel()
{
    IVPlumeTextService *text = getPlumeTextService();
    if (!text)
        return;
    setFixedHeight(
        scaled(text->isCompactPanel(relatedMainWindow(this)) ? kCompactPanelHeight : kTextBoxPanelHeight));
    // Read after setFixedHeight(), so that size() already has the new height and the surrounding
    // frame matches the panel.
    if (auto *frame = nearestAncestor<VxOnlineWidget>(this))
        frame->setFixedSize(size());
}

void VxPlumeTextTaskPane::hideEvent(QHideEvent *event)
{
    VPlumeWebWidget::hideEvent(event);
    callbackToJS("notifyHide", {}, true);
}

nuolite::VxCommonJsApi *VxPlumeTextTaskPane::createJsApi()
{
    // A second call must return the same object, or the signals below would be connected to
    // another one.
    if (jsApi())
        return jsApi();
    VxTpPlumeTextJsApi *api = createTextJsApi();
    connect(api, &VxTpPlumeTextJsApi::webPageInitialed, this, &VxPlumeTextTaskPane::showWebWidget);
    // The signal is emitted in the middle of the insert, before its usage report. Queuing lets the
    // insert finish before the search is built.
    connect(api, &VxTpPlumeTextJsApi::sigInsertResourceSuccess, this,
            &VxPlumeTextTaskPane::pushSimilarFontSearch, Qt::QueuedConnection);
    return api;
}

VxTpPlumeTextJsApi *VxPlumeTextTaskPane::createTextJsApi()
{
    if (showsBullets())
        return new VxTpPlumeOnlineBulletsJSapi(container(), this);
    return new VxTpPlumeTextJsApi(container(), this);
}

QWidget *VxPlumeTextTaskPane::createWaitingWidget()
{
    const QString module = showsBullets() ? "glyphora_onlinebullet" : kPageName;
    // Bullets in a task pane give "glyphora_onlinebullet_tp"; an empty word type in a floating
    // panel gives "glyphora_plumetext_fz".
    const QString name = module + '_' + (widgetType() == FloatingPanel ? "fz" : "tp");
    return VPluginLoadWidget::createPluginLoadWidget(this, name, 0.0, false);
}

void VxPlumeTextTaskPane::push(const QString &name, const QVariantMap &data)
{
    callbackToJS(name, JsonHelper::variantMapSerialize(data), true);
}

bool VxPlumeTextTaskPane::showsBullets() const
{
    return m_wordType.compare("OnlineBullet", Qt::CaseInsensitive) == 0;
}
