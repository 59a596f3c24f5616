/*
 * Follows one batch download and turns its progress and the user's clicks into text, usage events
 * and actions. initStates prepares the toast: it builds the buttons, binds the states to the
 * downloader and hands them to the base class. From then on the signals of the downloader and the
 * buttons arrive in the slots, several of which report through the shared m_events. The object
 * name set in the constructor is what findMissFontDownloadToast later searches for, so both must
 * use the same constant.
 */
#include "missingfonts/toast/volfmissfontdownloadtoast.h"

#include "controller/download/volfbatchdownloader.h"
#include "foundation/addoninfo.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "missingfonts/toast/volfmissfontdownloadstates.h"
#include "missingfonts/toast/volfmissfonttoastbutton.h"
#include "missingfonts/uievents.h"

namespace {

constexpr char kObjectName[] = "VOlFMissFontDownloadToast";

} // namespace

VOlFMissFontDownloadToast::VOlFMissFontDownloadToast(QWidget *view, bool isExactMatch)
    : VOlFDownloadToastWidget(view)
    , m_isExactMatch(isExactMatch)
{
    setName(kObjectName);
}

bool VOlFMissFontDownloadToast::initStates(VOlfBatchDownloader *downloader)
{
    // The order of the checks matters: the downloader must be non-null before it is asked
    // anything, and buttons are built only for a batch that still runs.
    if (!downloader || downloader->isFinished() || !initButtons(downloader))
        return false;
    for (auto &state : createMissFontDownloadStates()) {
        // Bound before it is added, because the move hands the state over and leaves the local
        // pointer empty.
        state->bind(*this, *downloader);
        addState(std::move(state));
    }
    m_events.setAutoFonts(downloader->fontIds());
    return true;
}

bool VOlFMissFontDownloadToast::initButtons(VOlfBatchDownloader *downloader)
{
    using Button = VOlFMissFontToastButton;
    using Toast = VOlFMissFontDownloadToast;
    // Checked before any button is made, since closeButton() is dereferenced further down.
    if (!buttonGroup() || !closeButton())
        return false;
    const Button *setting = createButton(tr("settings"), kSettingButton);
    const Button *cancel = createButton(tr("cancel"), kCancelButton);
    const Button *retry = createButton(tr("retry"), kRetryButton);
    connect(setting, &Button::clicked, this, &Toast::onSettingClicked);
    // Qt calls directly connected slots in the order of connection, so a click reaches the
    // downloader's cancel first and onCancelClicked after it.
    connect(cancel, &Button::clicked, downloader, &VOlfBatchDownloader::cancel);
    connect(retry, &Button::clicked, this, &Toast::onRetryClicked);
    connect(downloader, &VOlfBatchDownloader::sigSingleProgress, this, &Toast::onProgressSuccess);
    connect(setting, &Button::sigLabelShow, this, &Toast::onSettingShow);
    connect(cancel, &Button::sigLabelShow, this, &Toast::onCancelShow);
    connect(cancel, &Button::clicked, this, &Toast::onCancelClicked);
    closeButton()->hide();
    updateButtonGroup();
    return true;
}

VOlFMissFontToastButton *VOlFMissFontDownloadToast::createButton(const QString &text, const QString &name)
{
    // The Qt parent owns the button, so callers must not delete the pointer they get back.
    auto *button = new VOlFMissFontToastButton(text, this, VLiteStyle::MediumSize);
    button->setObjectName(name);
    button->setProperty("qtspyName", name);
    button->applyThemeClass("VOlfBannerWidget_ClickLiteButton");
    // A click leaves the keyboard with the document.
    button->setFocusPolicy(Qt::TabFocus);
    // Starts hidden, so that sigLabelShow, and the usage event tied to it, waits until the button
    // is really shown.
    button->hide();
    button->setContentsMargins(0, 0, 0, 0);
    addButton(button);
    return button;
}

void VOlFMissFontDownloadToast::showOnParent()
{
    if (parentWidget())
        show(parentWidget(), Qt::AlignTop | Qt::AlignVCenter);
}

void VOlFMissFontDownloadToast::onProgressChanged(int finished, int total)
{
    // With 40 and 100 the untranslated text reads "downloading(40%/100%)".
    setText(tr("downloading(%1%/%2%)").arg(finished).arg(total));
}

void VOlFMissFontDownloadToast::onSettingClicked()
{
    // Posted ahead of the checks below, so a click counts even when no pane opens.
    m_events.post(ToastUsage::SettingClicked);
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return;
    const QVariantMap slideShow = core->invokeFunction("isSldPlaying", {{"mwObj", addressOf(this)}});
    // A reply without "result" falls back to true, so the pane stays closed unless the host
    // clearly says that no slide show is playing.
    if (slideShow.value("result", true).toBool())
        return;
    core->openTaskPane({{"pluginName", kModuleName},
                        {"targetid", "TpPlumeMissFont"},
                        {"func", ""},
                        {"second_func", "unfont"},
                        {"first_entry", "auto_tip"},
                        {"second_entry", ""},
                        {"autoPop", false}},
                       this);
}

void VOlFMissFontDownloadToast::onProgressSuccess(const QString &fontId, int)
{
    m_events.addCurrentFont(fontId);
}

void VOlFMissFontDownloadToast::onSettingShow()
{
    m_events.post(ToastUsage::SettingShown);
}

void VOlFMissFontDownloadToast::onCancelShow()
{
    m_events.post(ToastUsage::CancelShown);
}

void VOlFMissFontDownloadToast::onCancelClicked()
{
    m_events.post(ToastUsage::CancelClicked);
    onDownloadCancel();
}

void VOlFMissFontDownloadToast::onRetryClicked()
{
    QVariantMap params;
    // Without a current document the event still goes out, only without "docId".
    if (IVDocument *document = currentDocument())
        params["docId"] = documentIdString(document);
    pushUiEvent("missFontDownloadRetry", params);
    dropListeners();
    close();
}

void VOlFMissFontDownloadToast::enterEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void VOlFMissFontDownloadToast::showEvent(QShowEvent *event)
{
    // Sent for every show event, so a toast that is hidden and shown again reports twice.
    m_events.post(ToastUsage::Shown);
    VOlFDownloadToastWidget::showEvent(event);
}

void VOlFMissFontDownloadToast::hideEvent(QHideEvent *event)
{
    m_events.post(ToastUsage::Hidden);
    VOlFDownloadToastWidget::hideEvent(event);
}

void VOlFMissFontDownloadToast::moveWithAnchor()
{
    if (!anchorWidget())
        return;
    // Resized first, because the centring below needs the width that fits the present text. With
    // an anchor 1000 wide and a toast 300 wide, x is 350 before the offset is added.
    adjustSize();
    move(QPoint((anchorWidget()->width() - width()) / 2, 0) + anchorOffset());
}

VOlFMissFontDownloadToast *findMissFontDownloadToast(const QWidget *widget)
{
    const VxMainWindow *window = relatedMainWindow(widget);
    const VxView *view = window ? window->getActiveView() : nullptr;
    return view ? view->findChild<VOlFMissFontDownloadToast *>(kObjectName) : nullptr;
}
