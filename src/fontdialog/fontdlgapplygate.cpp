#include "fontdialog/fontdlgapplygate.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/download/volfontdownloaddlg.h"
#include "fontdialog/fontdlgusage.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "foundation/account.h"
#include "foundation/appkind.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/hostobjects.h"

#include <algorithm>

namespace {

using Logic = VOlFontDlgLogic;

constexpr qint64 kNoFontId = -1;

bool ensureLoggedIn()
{
    if (isLoggedIn())
        return true;
    requestLoginFromGallery();
    return false;
}

VOlFontDownloadInfo orderFor(const QString &name, qint64 id)
{
    VOlFontDownloadInfo order;
    order.fontName = name;
    order.fontId = id;
    return order;
}

QList<VOlFontDownloadInfo> ordersFor(const QVariantMap &idsByName)
{
    QList<VOlFontDownloadInfo> orders;
    for (auto font = idsByName.begin(); font != idsByName.end(); ++font) {
        bool isNumber = false;
        const qint64 id = font.value().toLongLong(&isNumber);
        orders << orderFor(font.key(), isNumber ? id : kNoFontId);
    }
    return orders;
}

// Installs the file that each font's download wrote. True when all the fonts can be used afterwards.
bool installDownloadedFonts(const QList<VOlFontDownloadInfo> &orders, const QHash<qint64, QString> &files)
{
    VOlFontController *controller = VOlFontController::instance();
    VOlFontApplyParams announcement;
    announcement.applyAction = VOlFontApplyParams::AnnounceInstalled;
    for (const VOlFontDownloadInfo &order : orders) {
        const QString file = files.value(order.fontId);
        // Without a file the controller would take whichever one bears the font's name.
        const bool hasSource = QFile::exists(file) || isHostOnlineFont(order.fontName);
        if (controller && hasSource && controller->installFont(order.fontName, file, true))
            announcement.installedFonts << order.fontName;
    }
    if (!announcement.installedFonts.isEmpty())
        applyResourceWithoutResult(fontApplyCommon(), announcement.toVariantMap());
    return announcement.installedFonts.size() == orders.size();
}

QWidget *mainDialogParent()
{
    VxMainWindow *window = currentMainWindow();
    return window ? window->dialogParent() : nullptr;
}

} // namespace

struct FontDlgApplyGate::ApplyCheck
{
    bool force = false;
    bool allRowsValid = true;
    QList<VOlFontDownloadInfo> orders;
    QList<VOlFontFontData> usedFonts;
};

// Whoever waits for the outcome of canFontsApplyContinue.
struct FontDlgApplyGate::Caller
{
    std::function<void(bool)> callback;
    bool isAnswered = false;

    void answer(bool canContinue)
    {
        isAnswered = true;
        if (callback)
            callback(canContinue);
    }
};

FontDlgApplyGate::FontDlgApplyGate(VOlFontDlgLogic &logic) : m_logic(logic) {}

FontDlgApplyGate::~FontDlgApplyGate()
{
    delete m_downloadDialog;
}

void FontDlgApplyGate::rememberInitialText(Combo which, const QString &text)
{
    m_initialTexts[which] = text;
}

bool FontDlgApplyGate::canApplyDialogFonts(bool force)
{
    static constexpr std::array kAll{Logic::Asian, Logic::Latin, Logic::MinorAsian, Logic::MinorLatin,
                                     Logic::Complex};
    static constexpr std::array kDownloading{Logic::Asian, Logic::Latin, Logic::MinorAsian,
                                             Logic::MinorLatin};

    ApplyCheck check;
    check.force = force;
    const auto isChanged = [this](Combo which) { return isFontChanged(which); };
    if (!check.force && std::none_of(kAll.begin(), kAll.end(), isChanged))
        return true;

    for (const Combo which : kAll) {
        if (!checkComboFont(which, check))
            return false;
    }
    if (check.allRowsValid)
        removeComboErrors();

    for (const Combo which : kDownloading)
        collectDownload(which, check);
    if (!check.orders.isEmpty() && !downloadAndInstall(check.orders))
        return false;

    for (const Combo which : kDownloading)
        addComboFontToRecent(which);
    for (const VOlFontFontData &font : qAsConst(check.usedFonts))
        postFontUsedEvent(font);
    return true;
}

bool FontDlgApplyGate::isAsianFontChanged() const
{
    return showsAnotherText(Logic::Asian);
}

bool FontDlgApplyGate::isLatinFontChanged() const
{
    return showsAnotherText(Logic::Latin);
}

bool FontDlgApplyGate::isMinorAsianFontChanged() const
{
    return !m_logic.minorAsianFontCombo() || showsAnotherText(Logic::MinorAsian);
}

bool FontDlgApplyGate::isMinorLatinFontChanged() const
{
    return !m_logic.minorLatinFontCombo() || showsAnotherText(Logic::MinorLatin);
}

bool FontDlgApplyGate::isComplexFontChanged() const
{
    return showsAnotherText(Logic::Complex);
}

bool FontDlgApplyGate::isFontChanged(Combo which) const
{
    using Gate = FontDlgApplyGate;
    static constexpr std::array kTests{&Gate::isAsianFontChanged, &Gate::isLatinFontChanged,
                                       &Gate::isMinorAsianFontChanged, &Gate::isMinorLatinFontChanged,
                                       &Gate::isComplexFontChanged};
    return (this->*kTests[which])();
}

bool FontDlgApplyGate::showsAnotherText(Combo which) const
{
    const VComboBoxEx *combo = m_logic.fontCombo(which);
    return (combo ? combo->currentText() : QString()) != m_initialTexts[which];
}

bool FontDlgApplyGate::checkComboFont(Combo which, ApplyCheck &check) const
{
    const VComboBoxEx *combo = m_logic.fontCombo(which);
    if (!combo || (!check.force && !isFontChanged(which)))
        return true;
    const QModelIndex index = currentComboIndex(combo);
    check.allRowsValid &= index.isValid();
    return !itemDataAt(index).isCloudFont() || ensureLoggedIn();
}

void FontDlgApplyGate::collectDownload(Combo which, ApplyCheck &check) const
{
    const FontListItemData row = itemDataAt(currentComboIndex(m_logic.fontCombo(which)));
    if (!row.isCloudFont() || !isFontChanged(which))
        return;
    const VOlFontFontData &font = row.font.fontData;
    if (row.font.isRecommended)
        check.orders << orderFor(font.m_fontName, font.m_fontID);
    check.usedFonts << font;
}

bool FontDlgApplyGate::downloadAndInstall(const QList<VOlFontDownloadInfo> &orders)
{
    // The download dialog is gone by the time it has been run, and the application may have quit.
    const QPointer<FontDlgApplyGate> alive(this);
    QHash<qint64, QString> files;
    auto *download = new VOlFontDownloadDlg(m_logic.dialog());
    connect(download, &VOlFontDownloadDlg::sigDownloadFontFinish, download,
            [&files, download] { files = download->downloadedFiles(); });
    download->requestAndDownload(orders);
    if (download->exec() != QDialog::Accepted || !alive)
        return false;

    removeComboErrors();
    if (m_logic.dialog() && isWriterApp())
        QMetaObject::invokeMethod(m_logic.dialog(), "removePreviewPrivateFont", Qt::DirectConnection);
    return installDownloadedFonts(orders, files);
}

void FontDlgApplyGate::addComboFontToRecent(Combo which) const
{
    const VComboBoxEx *combo = m_logic.fontCombo(which);
    if (combo && isFontChanged(which) && isHostOnlineFont(combo->currentText()))
        VxRecentFontManager::instance()->addRecentFont(combo->currentText());
}

void FontDlgApplyGate::removeComboErrors()
{
    for (const Combo which : {Logic::Asian, Logic::Latin, Logic::Complex}) {
        if (m_logic.dialog())
            QMetaObject::invokeMethod(m_logic.dialog(), "removeError", Qt::DirectConnection,
                                      Q_ARG(QWidget *, m_logic.fontCombo(which)));
    }
}

void FontDlgApplyGate::canApplyFonts(const QVariantMap &fonts, const std::function<void(bool)> &callback)
{
    const auto caller = std::make_shared<Caller>(Caller{callback});
    QWidget *parent = mainDialogParent();
    if (!parent || !ensureLoggedIn())
        return caller->answer(false);
    if (std::all_of(fonts.keyBegin(), fonts.keyEnd(), isHostOnlineFont))
        return caller->answer(true);

    const QList<VOlFontDownloadInfo> orders = ordersFor(fonts);
    QList<qint64> ids = VOlFontDownloadDlg::idsOf(orders);
    ids.removeAll(kNoFontId);
    if (ids.isEmpty())
        return caller->answer(false);

    // Its deletion answers the earlier caller, who may ask again from inside that answer.
    delete std::exchange(m_downloadDialog, nullptr).data();
    auto *dialog = new VOlFontDownloadDlg(parent);
    m_downloadDialog = dialog;
    // Queued, because a failure deletes the dialog.
    connect(
        dialog, &VOlFontDownloadDlg::sigFontUrlRequestFinish, this,
        [this, dialog = QPointer(dialog), caller](bool ok, bool networkOk) {
            if (dialog)
                onFontUrlRequestFinished(dialog, *caller, ok, networkOk);
        },
        Qt::QueuedConnection);
    connect(dialog, &VOlFontDownloadDlg::sigDownloadFontFinish, this,
            [dialog, orders, caller](bool ok) { onFontsDownloadFinished(*dialog, orders, *caller, ok); });
    connect(dialog, &VOlFontDownloadDlg::sigCancelDownload, this, [caller] {
        if (!caller->isAnswered)
            caller->answer(false);
    });
    dialog->requestFontUrls(ids, false);
}

void FontDlgApplyGate::onFontsDownloadFinished(const VOlFontDownloadDlg &dialog,
                                               const QList<VOlFontDownloadInfo> &orders, Caller &caller,
                                               bool ok)
{
    caller.answer(ok && installDownloadedFonts(orders, dialog.downloadedFiles()));
}

void FontDlgApplyGate::onFontUrlRequestFinished(VOlFontDownloadDlg *dialog, Caller &caller, bool ok,
                                                bool networkOk)
{
    if (dialog->hasEnded())
        return;
    if (ok) {
        dialog->downloadLater();
        dialog->show();
        return;
    }

    const QPointer<VOlFontDownloadDlg> alive(dialog);
    caller.answer(false);
    // A dialog that the user sees offers its retry. A hidden one would only keep other downloads uninstalled.
    if (alive && !dialog->isVisible())
        delete dialog;
    const QString message =
        networkOk
            ? VOlFontDlgLogic::tr("The service is abnormal and cannot be used temporarily, please try "
                                  "again later.")
            : VOlFontDlgLogic::tr("Due to network abnormalities, the cloud font in this font style cannot "
                                  "be used temporarily, please try again after connecting to the Internet.");
    VxApplication::instance()->messageBox(message, VxApplication::IconInformation);
}
