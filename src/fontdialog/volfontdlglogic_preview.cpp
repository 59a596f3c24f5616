// The preview of a font that is not installed, from a subset of it, and the prompt below the preview.

#include "fontdialog/volfontdlglogic.h"

#include "fontdialog/fontdlgusage.h"
#include "fontdialog/fontrows.h"
#include "fontdialog/list/volfontlistmodel.h"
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
#include "foundation/network/urls.h"
#include "foundation/theme.h"

#include <QLabel>
#include <QSaveFile>

namespace {

constexpr int kPreviewTimeoutMs = 5000;
// Written into the prompt as the link's target and compared when a link is activated. The target
// stands there without quotes, so it must contain no spaces.
constexpr char kLoginLink[] = "fontdlg-login-link";

QUrl subsetUrl(qint64 fontId, const QString &text)
{
    return apiUrl(endpoints::kPreviewSubset, {{"fid", QString::number(fontId)}, {"word", text}});
}

} // namespace

// What a reply needs to know of the choice that it was requested for.
struct VOlFontDlgLogic::PreviewContext
{
    // Both the place of the subset on disk and the key under which m_previewFiles records that it
    // has been tried.
    QString file;
    QPointer<VxShellDialog> dialog;
    QPointer<VComboBoxEx> combo;
    QString fontName;
    // Persistent, because the list may change or vanish while the request runs.
    QPersistentModelIndex index;

    // The row alone is not enough: in an editable combo box the text can change while the current
    // row stays the same.
    bool isStillChosen() const
    {
        return combo && index == currentComboIndex(combo) && combo->currentText() == fontName;
    }
};

// Reports the choice, updates the prompt and then, for a recommended font in a major combo box of
// Writer, sees to its subset. One already on disk is applied at once, otherwise it is requested. A
// minor combo box reports an empty category and stops after the prompt.
void VOlFontDlgLogic::onComboBoxCurrentIndexChanged(int row)
{
    auto *combo = qobject_cast<VComboBoxEx *>(sender());
    if (!combo)
        return;
    const QModelIndex index = comboModelIndex(combo, row);
    const bool isAsian = combo == asianFontCombo();
    const bool isMajor = isAsian || combo == latinFontCombo();
    postCardClickEvent(index, isMajor ? categoryOf(isAsian ? Asian : Latin) : QString());
    onUpdatePromptLabel(index);
    if (!isMajor || !isWriterApp() || !isRecommendedRow(index))
        return;

    const VOlFontFontData font = itemDataAt(index).font.fontData;
    const PreviewContext context{subsetPreviewFilePath(font.m_fontID, font.m_fontName), m_dialog, combo,
                                 font.m_fontName, index};
    if (!applyPreviewFont(context))
        requestPreviewFont(context, font.m_fontID);
}

bool VOlFontDlgLogic::isBlockFontDlgSetFontName(VxShellDialog *, VComboBoxEx *combo,
                                                const QString &name) const
{
    if (!combo || !isWriterApp())
        return false;
    // A name that is not in the list gives row -1 and thus an invalid index.
    const QModelIndex index = comboModelIndex(combo, combo->findText(name, Qt::MatchCaseSensitive));
    if (!isRecommendedRow(index))
        return false;
    const VOlFontFontData font = itemDataAt(index).font.fontData;
    // The path depends on the sample text, and so on the document's selection: after a new
    // selection the same font counts as untried again.
    return !m_previewFiles.contains(subsetPreviewFilePath(font.m_fontID, font.m_fontName));
}

QString VOlFontDlgLogic::previewSampleText() const
{
    const QString text = documentSelectedText(activeDocumentOf(m_dialog)) + tr("Sample text in this font");
    // The subset has to hold the glyphs for both cases: a selection "Ab" contributes "ab" to the
    // first half and "AB" to the second.
    return text.toLower() + text.toUpper();
}

QString VOlFontDlgLogic::subsetPreviewFilePath(qint64 fontId, const QString &fontName) const
{
    // Font, name and sample text all go into the key, so a subset made for other text is not
    // reused. Hashing turns text of any length and characters into a usable file name.
    const QString key =
        QStringLiteral("%1_%2_%3").arg(QString::number(fontId), fontName, previewSampleText());
    return customSubsetDir() + md5Hex(key) + ttfSuffix();
}

void VOlFontDlgLogic::requestPreviewFont(const PreviewContext &context, qint64 fontId)
{
    IVPlumeNetWork *network = getPlumeNetWork();
    if (!network)
        return;
    // The handlers copy the context, since the caller's is gone by the time a reply comes.
    const auto onReply = [this, context](const QByteArray &bytes) {
        onPreviewFontDownloaded(context, bytes);
    };
    const auto onFailure = [this, context](const DownloadFailInfo &) { onPreviewFontFailed(context); };
    network->request(subsetUrl(fontId, previewSampleText()), {}, IVPlumeNetWork::Get,
                     VContextBinder(this, onReply), VContextBinder(this, onFailure), kPreviewTimeoutMs);
}

// False when the subset has yet to be fetched.
bool VOlFontDlgLogic::applyPreviewFont(const PreviewContext &context)
{
    // A subset fetched for an earlier choice is found here and saves the request.
    if (!QFile::exists(context.file))
        return false;
    // Answers true although nothing is applied: the file is there, so the caller need not fetch
    // it.
    if (!isServing(context))
        return true;

    QMetaObject::invokeMethod(context.dialog, "addPreviewPrivateFont", Qt::DirectConnection,
                              Q_ARG(QString, context.file), Q_ARG(QString, context.fontName));
    // Has to be recorded before the signal below, which makes the dialog take up the name again:
    // isBlockFontDlgSetFontName would still hold it back otherwise. The font is registered even if
    // the user has moved on; just the signal and the prompt are skipped then.
    m_previewFiles << context.file;
    if (context.isStillChosen()) {
        // The dialog was kept from previewing the name when it first appeared.
        emit context.combo->editTextChanged(context.fontName);
        onUpdatePromptLabel(context.index);
    }
    return true;
}

void VOlFontDlgLogic::onPreviewFontDownloaded(const PreviewContext &context, const QByteArray &bytes)
{
    // QSaveFile puts the file under its final name only on commit. applyPreviewFont takes a file
    // that exists for a complete one, so a half-written subset must not appear there.
    QSaveFile file(context.file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
    applyPreviewFont(context);
}

void VOlFontDlgLogic::onPreviewFontFailed(const PreviewContext &context)
{
    if (!isServing(context))
        return;
    // A failure counts as tried too, so the dialog may now use the name without a subset. Choosing
    // the font again finds no file and starts another request.
    m_previewFiles << context.file;
    if (context.isStillChosen())
        emit context.combo->editTextChanged(context.fontName);
}

bool VOlFontDlgLogic::isServing(const PreviewContext &context) const
{
    // Another dialog may have been registered while the request ran; a late reply must not touch
    // it.
    return context.dialog && context.combo && context.dialog == m_dialog;
}

void VOlFontDlgLogic::onComboBoxCompleterHighLighted(const QModelIndex &index)
{
    QMetaObject::invokeMethod(
        this, [this, index = QPersistentModelIndex(index)] { onUpdatePromptLabel(index); },
        Qt::QueuedConnection);
}

void VOlFontDlgLogic::onUpdatePromptLabel(const QModelIndex &index)
{
    if (!m_dialog || !index.isValid())
        return;
    const FontListItemData row = itemDataAt(index);
    // Kept so that onUserInfoChanged can word the prompt again for the same row after a login or
    // logout.
    m_promptIndex = index;
    QLabel *label = promptLabel();
    if (!row.isFont || !label)
        return;

    // Runs at each update of the prompt; without the unique connection one click on the link would
    // be handled several times.
    connect(label, &QLabel::linkActivated, this, &VOlFontDlgLogic::onPromptLinkActivated,
            Qt::UniqueConnection);
    // Local and installed fonts share the TrueType text. A cloud font still to be downloaded gets
    // a plain note when the user is logged in, and a login link otherwise.
    if (!row.font.isCloud || row.font.isInstalled) {
        label->setText(trueTypePrompt());
    } else if (isLoggedIn()) {
        label->setText(tr("This is a Plume font, which can be used after downloaded."));
    } else {
        label->setText(QStringLiteral("%1<a style='color:%2;'href=%3>%4</a>")
                           .arg(tr("This is a Plume font,"), commonPaletteRgba("theme-orb-01"), kLoginLink,
                                tr("which can be used after login.")));
        postFontWindowButtonDisplay("popup", "login");
    }
}

QString VOlFontDlgLogic::trueTypePrompt()
{
    return tr("This is a TrueType font. This font will be used on both your printer and your screen.");
}

void VOlFontDlgLogic::onPromptLinkActivated(const QString &link)
{
    if (link != kLoginLink)
        return;
    requestLoginFromGallery();
    postFontWindowButtonClick("popup", "login");
}

void VOlFontDlgLogic::onUserInfoChanged()
{
    // With the dialog gone the remembered row is dropped, and the call below returns without doing
    // anything.
    if (!m_dialog)
        m_promptIndex = QModelIndex();
    onUpdatePromptLabel(QModelIndex(m_promptIndex));
}
