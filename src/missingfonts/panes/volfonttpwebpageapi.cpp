/*
 * Answers calls from the pane's page and pushes events to it. The object remembers one document;
 * host notices, the controller's signal and the pane's own showing lead to a comparison with it,
 * and announceDocument() collects the missing fonts before it tells the page. The highlight switch
 * is not kept here but in a shared logic object, so a change is broadcast to the script objects of
 * this class.
 */
#include "missingfonts/panes/volfonttpwebpageapi.h"

#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/hostobjects.h"
#include "foundation/log.h"
#include "webapi/pageanswer.h"

namespace {

constexpr char kEntrance[] = "ornot2";
constexpr int kPassNoticeOn = 1;

QVariantMap highlightState()
{
    const VHighLightMissFontSwitchLogic *logic = VHighLightMissFontSwitchLogic::instance();
    // "enable" says whether the switch applies in this application, "status" whether it is on.
    // Without a logic object the status is false.
    return {{"enable", isWriterApp()}, {"status", logic && logic->readSwitch()}};
}

void broadcastHighlightState()
{
    const QString text = JsonHelper::variantMapSerialize({{"result", highlightState()}});
    for (nuolite::VxCommonJsApi *api : nuolite::VxCommonJsApiHelper::instance()->apis()) {
        // The helper lists script objects by their common base type; the cast keeps the event to
        // this class, the object that made the change included.
        if (qobject_cast<VOlFontTpWebpageApi *>(api))
            api->callbackToJS("onHighLightMissFontSwitchChanged", text, true);
    }
}

// The status doubles as the result.
void answerWithStatus(VxWebViewJSContext &context, const char *status, const QString &message = {})
{
    setCallStatus(context, status, message);
    setCallText(context, status);
}

} // namespace

VOlFontTpWebpageApi::VOlFontTpWebpageApi(VxWebViewContainer *container, QWidget *pane)
    : VOlFontWebpageApi(container, pane)
    , VHighLightMissFontSwitchConnecter(relatedMainWindow(pane))
    , m_document(activeDocumentOf(this))
{
    if (const VOlFontController *controller = VOlFontController::instance()) {
        connect(controller, &VOlFontController::updateDocMissFont, this,
                &VOlFontTpWebpageApi::onUpdateDocMissFont);
    }
    registerFilter(applicationOfWidget(pane));
    // Collects for the document found at construction, without pushing an event to the page.
    collectDocMissFonts(m_document);
    setProperty(kEntranceProperty, kEntrance);
}

void VOlFontTpWebpageApi::setEntryInfo(const QStringList &entries)
{
    // An empty list gives an empty id.
    m_entryId = entries.value(0);
    setEntrance(entries);
}

void VOlFontTpWebpageApi::checkActiveDocumentLater()
{
    // Queued, so the comparison runs from the event loop once the current notice has been dealt
    // with, and is dropped if this object is destroyed first.
    QMetaObject::invokeMethod(this, &VOlFontTpWebpageApi::onDocActive, Qt::QueuedConnection);
}

int VOlFontTpWebpageApi::OnCoreNotifyFilter(const nuoNotify &notice)
{
    if (VOlFontController::isAppQuitting())
        return kPassNoticeOn;
    switch (notice.kind) {
    case nuoNotify::DocumentClosing:
        onDocumentClosing(notice.document);
        break;
    case nuoNotify::DocumentActivated:
        // A hidden pane does not follow activations; the widget asks for the same check when it is
        // shown again.
        if (hostingWidget() && hostingWidget()->isVisible())
            checkActiveDocumentLater();
        break;
    case nuoNotify::TabChanged:
        // Unlike announceDocument(), this tells the page without collecting the missing fonts
        // again.
        callbackToJS("activeTabChange", {}, true);
        break;
    }
    return kPassNoticeOn;
}

void VOlFontTpWebpageApi::showFontMissDlg(VxWebViewJSContext &context)
{
    if (isWriterApp() || isPresentationApp())
        showDocumentMissFontDlg(activeDocumentOf(this));
    setCallText(context, "ok");
}

void VOlFontTpWebpageApi::gotoOnlineFontDlg(VxWebViewJSContext &context)
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineFontDialog(this, {m_entryId, parseContextArgs(context)["position"].toString()},
                                         {});
    setCallText(context, "ok");
}

void VOlFontTpWebpageApi::onDocActive()
{
    IVDocument *document = activeDocumentOf(this);
    // Also ends here when the user goes from one document to another and back before the queued
    // call runs: the page is then told nothing.
    if (document == m_document) {
        logInfo(QStringLiteral("%1 same document").arg("VOlFontTpWebpageApi::onDocActive"));
        return;
    }
    // Must be set before the announcement, which collects for the remembered document.
    m_document = document;
    announceDocument();
}

void VOlFontTpWebpageApi::onUpdateDocMissFont(IVDocument *document)
{
    // The signal can concern a document other than the one this pane follows; that is ignored.
    if (document == m_document)
        announceDocument();
}

void VOlFontTpWebpageApi::notifyPageRoute(VxWebViewJSContext &context)
{
    setEnabled(true);
    answerWithStatus(context, "ok");
}

void VOlFontTpWebpageApi::setHighLightFontMissSwitch(VxWebViewJSContext &context)
{
    if (!isWriterApp())
        return answerWithStatus(context, "error", "current app hight light miss font not enabled");
    const QVariantMap args = parseContextArgs(context);
    // A missing field would read as false and turn the switch off, so its presence is tested
    // first.
    if (!args.contains("status"))
        return answerWithStatus(context, "error", "invalid json, require status field");
    if (VHighLightMissFontSwitchLogic *logic = VHighLightMissFontSwitchLogic::instance())
        logic->setSwitch(args["status"].toBool());
    // The calling page gets its answer before the broadcast, which reads the switch back instead
    // of repeating the requested value.
    answerWithStatus(context, "ok");
    broadcastHighlightState();
}

void VOlFontTpWebpageApi::getHighLightFontMissSwitch(VxWebViewJSContext &context)
{
    setResult(context, highlightState());
}

void VOlFontTpWebpageApi::applyFontAndReport(const QString &fontName)
{
    applyFontFrom(fontName, kEntrance);
}

void VOlFontTpWebpageApi::announceDocument()
{
    collectDocMissFonts(m_document);
    callbackToJS("activeTabChange", {}, true);
}

void VOlFontTpWebpageApi::onDocumentClosing(IVDocument *document)
{
    // Forgotten at once, so the pointer is not used after the document is gone. A later document
    // at the same address then still counts as new in onDocActive().
    if (document == m_document)
        m_document = nullptr;
    // Done for any closing document, whether or not this pane was following it.
    if (VOlFontController *controller = VOlFontController::instance())
        controller->clearDocMissFontState(document);
}
