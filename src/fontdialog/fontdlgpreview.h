#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>

class VComboBoxEx;
class VOlFontDlgLogic;

// The preview of a recommended cloud font in the writer's Font dialog, from a subset of the font that holds
// the preview's text, and the prompt below the preview, which says what kind of font is chosen and offers the
// login where one is needed. A subset that is fetched goes to the dialog when it arrives, if the dialog is
// still the registered one; the prompt changes with the chosen row and with the user. Both start anew with
// each registered dialog. Its texts are translated in the context of VOlFontDlgLogic. GUI thread only.
class FontDlgPreview : public QObject
{
    Q_OBJECT
public:
    explicit FontDlgPreview(VOlFontDlgLogic &logic);

    // Forgets the subsets tried and the row described, for a newly registered dialog.
    void reset();

    // Describes the combo box's new row, and previews a recommended font chosen in a major combo box.
    void onCurrentIndexChanged(VComboBoxEx *combo, const QModelIndex &index);
    // Whether the name is, in the writer, a recommended font whose subset has yet to be tried for the present
    // sample text.
    bool isPreviewPending(const VComboBoxEx *combo, const QString &name) const;

    // Says whether the row's font is installed, or can be used after a download or a login. A row that is no
    // font leaves the prompt as it was.
    void updatePromptLabel(const QModelIndex &index);
    // Describes the same row again, now that the user has logged in or out.
    void onUserInfoChanged();
    static QString trueTypePrompt();

private:
    struct PreviewContext;

    QString previewSampleText() const;
    QString subsetPreviewFilePath(qint64 fontId, const QString &fontName) const;
    void requestPreviewFont(const PreviewContext &context, qint64 fontId);
    bool applyPreviewFont(const PreviewContext &context);
    void onPreviewFontDownloaded(const PreviewContext &context, const QByteArray &bytes);
    void onPreviewFontFailed(const PreviewContext &context);
    bool isServing(const PreviewContext &context) const;
    void onPromptLinkActivated(const QString &link);

    VOlFontDlgLogic &m_logic;
    // The subset files that have been tried for this dialog, with or without success.
    QStringList m_previewFiles;
    QPersistentModelIndex m_promptIndex;
};
