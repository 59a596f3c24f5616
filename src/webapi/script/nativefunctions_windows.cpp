/*
 * Implements the script functions that open, redisplay or close windows around missing fonts, and
 * the one that opens the resource shop. The toast belongs to a view and is looked up there, while
 * the modal dialog is remembered in the script object, so that later calls from the same object
 * find it again. The functions check the window, the existing widget and the arguments before they
 * create or show something.
 */
#include "controller/download/volfbatchdownloader.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/hostservices.h"
#include "missingfonts/panes/vxmissfontmodalwidget.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"
#include "missingfonts/toast/volfmissfontdownloadtoast.h"
#include "webapi/script/nativefunctions.h"
#include "webapi/script/scriptcall.h"
#include "webapi/script/vjobjonlinefonts.h"

namespace {

constexpr char kNoMainWindow[] = "getCurrentMainWindow failed";

// The active view of a presentation window may hold more than the slide.
VxView *toastViewOf(const VxMainWindow &window)
{
    // A presentation gives its active canvas, or null if that canvas is not a VxView; other
    // documents, and a window without a document, give the window's active view. The caller has to
    // handle null.
    IVDocument *document = window.activeDocument();
    IVPresentation *presentation = document ? document->presentation() : nullptr;
    return presentation ? dynamic_cast<VxView *>(presentation->activeCanvas()) : window.getActiveView();
}

HRESULT showNewToast(VxView *view, const VJSArguments &arguments, const ScriptAnswer &answer)
{
    if (arguments.count < 2)
        return answer.refuse("Invalid arguments, downloader and isExactMatch are required");
    if (!isObjectVariant(arguments[0]))
        return answer.refuse("Invalid arguments, downloader must be an object");
    const auto object =
        ComPtr<IUnknown>(arguments[0].toUnknown()).query<IJSExtentionObject>(IID_IJSExtentionObject);
    if (!object)
        return answer.refuse("Invalid downloader object");
    // Null here means that the script object wraps no native object or one of another class. An
    // ended queue is refused as well, because the toast would have no running download to follow.
    auto *queue = qobject_cast<VOlfBatchDownloader *>(object->nativeObject());
    if (!queue || queue->hasEnded())
        return answer.refuse("downloader not found, maybe download haven't started or is finished");

    auto *toast = new VOlFMissFontDownloadToast(view, valueOf(arguments[1]).toBool());
    if (!toast->initStates(queue)) {
        // Left there, it would be taken for the view's toast ever after.
        delete toast;
        return answer.refuse("Failed to create download toast widget");
    }
    // Reached only once the toast has accepted the queue. From here on the view, its parent, owns
    // it.
    toast->onDownloadStart();
    toast->showOnParent();
    return answer.succeed("new toast created and redisplay");
}

} // namespace

HRESULT native::showDownloadToastOnActiveDocView(IJSExtentionObject *, const VJSCallContext &context,
                                                 const VJSArguments &arguments, VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    const VxMainWindow *window = callerMainWindow(context);
    if (!window)
        return answer.refuse("host main window not found");
    if (isMissFontWebWidgetVisible(window))
        return answer.refuse("missfontTpWidget is show", true);
    VxView *view = toastViewOf(*window);
    if (!view)
        return answer.refuse("current active view not found");

    // A view keeps one toast. If it has one, that toast is shown again and the arguments are
    // ignored, so a page can call without arguments to bring it back. Without an old toast, the
    // same bare call is refused by showNewToast.
    VOlFMissFontDownloadToast *oldToast = findMissFontDownloadToast(view);
    if (!oldToast)
        return showNewToast(view, arguments, answer);
    oldToast->showOnParent();
    return answer.succeed(arguments.count > 0 ? "try to create new toast, but old toast still alive"
                                              : "toast redisplay");
}

HRESULT native::showMissFontModalWidget(IJSExtentionObject *self, const VJSCallContext &context,
                                        const VJSArguments &arguments, VJSVariant &result)
{
    if (!self)
        return E_FAIL;
    const ScriptAnswer answer(kClassName, __func__, result);
    VxMainWindow *window = callerMainWindow(context);
    if (!window)
        return answer.fail(kNoMainWindow);

    // A reference, so that the assignment below is stored in the script object. Being a QPointer,
    // it turns null by itself once the dialog is deleted, and the next call then builds a new one.
    QPointer<QWidget> &dialog = static_cast<VJObjOnlineFonts *>(self)->modalWidget;
    if (dialog && dialog->isVisible())
        return answer.refuse("widget in visible");
    if (!dialog && arguments.count < 1)
        return answer.refuse("Invalid arguments, hash are required");
    // The hash is used only for a new dialog. One that exists but is hidden is shown again as it
    // is, and a hash passed along with that call has no effect.
    if (!dialog)
        dialog = new VxMissFontModalWidget(window, valueOf(arguments[0]).toString());
    dialog->show();
    return answer.succeed();
}

HRESULT native::closeMissFontModalWidget(IJSExtentionObject *self, const VJSCallContext &context,
                                         const VJSArguments &, VJSVariant &result)
{
    if (!self)
        return E_FAIL;
    const ScriptAnswer answer(kClassName, __func__, result);
    if (!callerMainWindow(context))
        return answer.fail(kNoMainWindow);
    // The closed dialog lingers until the event loop deletes it, and must not be shown again meanwhile.
    QWidget *dialog = std::exchange(static_cast<VJObjOnlineFonts *>(self)->modalWidget, nullptr);
    // A second close call ends here, because the first one has already emptied the stored pointer.
    if (!dialog)
        return answer.refuse("widget in close");
    dialog->close();
    return answer.succeed();
}

HRESULT native::openPlumeResourceShop(IJSExtentionObject *, const VJSCallContext &,
                                      const VJSArguments &arguments, VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    if (arguments.count < 3)
        return answer.refuse("Invalid arguments, entry and action appType are required");
    const QString entry = valueOf(arguments[0]).toString();
    const QString action = valueOf(arguments[1]).toString();
    const QString appType = valueOf(arguments[2]).toString();
    // The checks run on the converted text, so a value that has no string form is refused just
    // like an empty string, and the shop is not opened.
    if (entry.isEmpty() || action.isEmpty() || appType.isEmpty())
        return answer.refuse("entry action appType cannot be empty");
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return answer.refuse("resource shop not available");
    core->openPlace({{"entry", entry}, {"action", action}, {"appType", appType}});
    return answer.succeed();
}
