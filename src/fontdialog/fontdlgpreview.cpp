/*
 * Shows a recommended cloud font in the dialog's preview before it is installed, and keeps the
 * prompt below it in step with the chosen row. A new choice leads to a subset file that is either
 * on disk already or requested, and both ways end in applyPreviewFont, which registers the file
 * with the dialog and makes the combo box announce its text again. Replies arrive later, so each
 * carries a PreviewContext and is checked against the present dialog and choice before it changes
 * anything. The list of tried files is what isPreviewPending reads, so it is filled before the
 * combo box signals.
 */
#include "fontdialog/fontdlgpreview.h"

#include "fontdialog/fontdlgusage.h"
#include "fontdialog/fontrows.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/volfontdlglogic.h"
#include "foundation/account.h"
#include "foundation/appkind.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/documentfonts.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumebase/ivplumenetwork.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/identifiers.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"
#include "foundation/theme.h"

#include <QLabel>
#include <QSaveFile>

namespace {

using Logic = VOlFontDlgLogic;

constexpr int kPreviewTimeoutMs = 5000;
constexpr char kLoginLink[] = "fontdlg-login-link";

QUrl subsetUrl(qint64 fontId, const QString &text)
{
    return apiUrl(endpoints::kPreviewSubset, {{"fid", QString::number(fontId)}, {"word", text}});
}

} // namespace

// What a reply needs to know of the choice that it was requested for.
struct FontDlgPreview::PreviewContext
{
    // The path serves both as the place on disk and as the entry in m_previewFiles.
    QString file;
    QPointer<VxShellDialog> dialog;
    QPointer<VComboBoxEx> combo;
    QString fontName;
    QPersistentModelIndex index;

    // The row and the text are both compared, because the user may have typed another name while
    // the current row stayed the same.
    bool isStillChosen() const
    {
        return combo && index == currentComboIndex(combo) && combo->currentText() == fontName;
    }
};

FontDlgPreview::FontDlgPreview(VOlFontDlgLogic &logic) : m_logic(logic) {}

void FontDlgPreview::reset()
{
    m_previewFiles.clear();
    m_promptIndex = QModelIndex();
}

// The event and the prompt concern any row of any of the combo boxes; the subset is for a
// recommended row of the Asian or Latin box in the writer. A box other than those two reports an
// empty category.
void FontDlgPreview::onCurrentIndexChanged(VComboBoxEx *combo, const QModelIndex &index)
{
    const bool isAsian = combo == m_logic.asianFontCombo();
    const bool isMajor = isAsian || combo == m_logic.latinFontCombo();
    postCardClickEvent(index, isMajor ? Logic::categoryOf(isAsian ? Logic::Asian : Logic::Latin) : QString());
    updatePromptLabel(index);
    if (!isMajor || !isWriterApp() || !isRecommendedRow(index))
        return;

    const VOlFontFontData font = itemDataAt(index).font.fontData;
    const PreviewContext context{subsetPreviewFilePath(font.m_fontID, font.m_fontName), m_logic.dialog(),
                                 combo, font.m_fontName, index};
    // A subset left on disk by an earlier choice is applied at once, without a request.
    if (!applyPreviewFont(context))
        requestPreviewFont(context, font.m_fontID);
}

// A failed download also ends the wait, since the failure puts the file on the list too. The path
// depends on the selected text, so a font that was tried for one selection is pending again for
// another.
bool FontDlgPreview::isPreviewPending(const VComboBoxEx *combo, const QString &name) const
{
    if (!combo || !isWriterApp())
        return false;
    const QModelIndex index = comboModelIndex(combo, combo->findText(name, Qt::MatchCaseSensitive));
    if (!isRecommendedRow(index))
        return false;
    const VOlFontFontData font = itemDataAt(index).font.fontData;
    return !m_previewFiles.contains(subsetPreviewFilePath(font.m_fontID, font.m_fontName));
}

// Both cases are included so that the subset has the glyphs for either: a selection of "Ab" gives
// "ab" and the sample in lower case, then "AB" and the sample in upper case.
QString FontDlgPreview::previewSampleText() const
{
    const QString text = documentSelectedText(activeDocumentOf(m_logic.dialog()))
                         + VOlFontDlgLogic::tr("Sample text in this font");
    return text.toLower() + text.toUpper();
}

// The hash turns a text of any length, with characters that a path might not allow, into a short
// file name. Id, name and sample text all count, so a change in one of them leads to another file.
QString FontDlgPreview::subsetPreviewFilePath(qint64 fontId, const QString &fontName) const
{
    const QString key =
        QStringLiteral("%1_%2_%3").arg(QString::number(fontId), fontName, previewSampleText());
    return customSubsetDir() + md5Hex(key) + ttfSuffix();
}

void FontDlgPreview::requestPreviewFont(const PreviewContext &context, qint64 fontId)
{
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network)
        return;
    // The context is captured by value, because the caller's own is gone by the time the reply
    // arrives.
    const auto onReply = [this, context](const QByteArray &bytes) {
        onPreviewFontDownloaded(context, bytes);
    };
    const auto onFailure = [this, context](const DownloadFailInfo &) { onPreviewFontFailed(context); };
    network->request(subsetUrl(fontId, previewSampleText()), {{"maxBytes", replybounds::kMaxSubsetBytes}},
                     IVPlumeNetWork::Get, VContextBinder(this, onReply), VContextBinder(this, onFailure),
                     kPreviewTimeoutMs);
}

// False when the subset has yet to be fetched.
bool FontDlgPreview::applyPreviewFont(const PreviewContext &context)
{
    // The result speaks of the file alone: it is true even if the dialog has been replaced
    // meanwhile, as nothing then needs fetching.
    if (!QFile::exists(context.file))
        return false;
    if (!isServing(context))
        return true;

    // The direct connection runs the slot before this call returns, so the dialog has the font
    // when the text is announced below. The slot is found by its name at run time, so renaming it
    // would not fail the build.
    QMetaObject::invokeMethod(context.dialog, "addPreviewPrivateFont", Qt::DirectConnection,
                              Q_ARG(QString, context.file), Q_ARG(QString, context.fontName));
    // This must precede the signal, or a handler that asks isPreviewPending would still be told to
    // wait.
    m_previewFiles << context.file;
    if (context.isStillChosen()) {
        // The dialog was kept from previewing the name when it first appeared.
        emit context.combo->editTextChanged(context.fontName);
        updatePromptLabel(context.index);
    }
    return true;
}

void FontDlgPreview::onPreviewFontDownloaded(const PreviewContext &context, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so the exists() test in
    // applyPreviewFont does not meet a half-written font.
    QSaveFile file(context.file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
    applyPreviewFont(context);
}

// Marks the subset as tried without registering a font, then lets the dialog go on with the bare
// name. Choosing the row again still sends a new request, because that depends on the file on disk
// and not on the list.
void FontDlgPreview::onPreviewFontFailed(const PreviewContext &context)
{
    if (!isServing(context))
        return;
    m_previewFiles << context.file;
    if (context.isStillChosen())
        emit context.combo->editTextChanged(context.fontName);
}

// The guarded pointers are null once their objects are destroyed. The last comparison turns away a
// reply for a dialog that still exists but is no longer the registered one, whose file would
// otherwise enter the new dialog's list.
bool FontDlgPreview::isServing(const PreviewContext &context) const
{
    return context.dialog && context.combo && context.dialog == m_logic.dialog();
}

void FontDlgPreview::updatePromptLabel(const QModelIndex &index)
{
    if (!m_logic.dialog() || !index.isValid())
        return;
    const FontListItemData row = itemDataAt(index);
    // Remembered before the checks below, so a title row replaces the former font row as well, and
    // a later login then changes nothing.
    m_promptIndex = index;
    QLabel *label = m_logic.promptLabel();
    if (!row.isFont || !label)
        return;

    // This runs for every row chosen; without the unique connection, one click on the link would
    // be handled once for each row visited.
    connect(label, &QLabel::linkActivated, this, &FontDlgPreview::onPromptLinkActivated,
            Qt::UniqueConnection);
    if (!row.font.isCloud || row.font.isInstalled) {
        label->setText(trueTypePrompt());
    } else if (isLoggedIn()) {
        label->setText(VOlFontDlgLogic::tr("This is a Plume font, which can be used after downloaded."));
    } else {
        label->setText(QStringLiteral("%1<a style='color:%2;'href=%3>%4</a>")
                           .arg(VOlFontDlgLogic::tr("This is a Plume font,"),
                                commonPaletteRgba("theme-orb-01"), kLoginLink,
                                VOlFontDlgLogic::tr("which can be used after login.")));
        postFontWindowButtonDisplay("popup", "login");
    }
}

QString FontDlgPreview::trueTypePrompt()
{
    return VOlFontDlgLogic::tr(
        "This is a TrueType font. This font will be used on both your printer and your screen.");
}

// The link is a marker compared with the one written into the label, not an address to open.
void FontDlgPreview::onPromptLinkActivated(const QString &link)
{
    if (link != kLoginLink)
        return;
    requestLoginFromGallery();
    postFontWindowButtonClick("popup", "login");
}

void FontDlgPreview::onUserInfoChanged()
{
    if (!m_logic.dialog())
        m_promptIndex = QModelIndex();
    // The argument is a copy because updatePromptLabel assigns to m_promptIndex while it still
    // uses its parameter. If the row has been removed, the persistent index is invalid and the
    // label stays as it is.
    updatePromptLabel(QModelIndex(m_promptIndex));
}
