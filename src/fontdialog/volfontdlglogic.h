#pragma once

#include "controller/download/volfontdownloadinfo.h"
#include "fontdialog/list/fontlistitemdata.h"

#include <QPersistentModelIndex>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class VCCPluginsSettings;
class VComboBoxEx;
class VOlFontDownloadDlg;
class VOlFontListModel;
class VOlFontListView;
class VOlRecommentFontRefreshLogic;
class VxShellDialog;

// Brings online fonts into the host's Font dialog: gives its combo boxes sectioned lists, previews cloud
// fonts, and downloads them before the dialog applies. It serves the dialog that was registered last, which
// it knows through properties and invokable methods only. GUI thread only.
// Each group of operations below is implemented in the file named above it.
class VOlFontDlgLogic : public QObject
{
    Q_OBJECT
public:
    explicit VOlFontDlgLogic(QObject *parent);
    ~VOlFontDlgLogic() override;

    // The dialog must be laid out. With the option "FindAndReplace" it is left alone.
    void registerFontDlg(VxShellDialog *dialog, const QVariantMap &options);

    // Whether the dialog may apply its fonts. Runs the download dialog modally when one of them is missing.
    // The option "ForceCheck" asks for the login also when the cloud font was there from the start.
    bool canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &options);
    // The same for a map of font names to ids, without blocking. A failed download answers false, and a
    // retry that succeeds then answers again.
    void canFontsApplyContinue(const QVariantMap &fonts, const std::function<void(bool)> &callback);
    // A recommended font is kept from the dialog's preview until its subset has been tried.
    bool isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name) const;

private slots:
    void onUserInfoChanged();
    void onComboBoxCurrentIndexChanged(int row);
    void onComboBoxCompleterHighLighted(const QModelIndex &index);
    void onUpdatePromptLabel(const QModelIndex &index);

private:
    // In the order in which they are checked.
    enum Combo { Asian, Latin, MinorAsian, MinorLatin, Complex, ComboCount };
    using Pool = VOlRecommentFontRefreshLogic;
    struct ApplyCheck;
    struct Caller;
    struct PreviewContext;

    // --- volfontdlglogic.cpp: the dialog, its lists and the pools
    template <typename Widget>
    Widget *dialogWidget(const char *property) const;
    VComboBoxEx *asianFontCombo() const;
    VComboBoxEx *latinFontCombo() const;
    VComboBoxEx *minorAsianFontCombo() const;
    VComboBoxEx *minorLatinFontCombo() const;
    VComboBoxEx *complexFontCombo() const;
    VComboBoxEx *fontCombo(Combo which) const;
    QLabel *promptLabel() const;
    static bool isEastAsian(Combo which) { return which == Asian || which == MinorAsian; }
    static QString categoryOf(Combo which);

    bool isCustomFontsDlg() const;
    bool isSupportedFontDlg() const;
    void setupCustomFontDlg();
    void setupCustomCombo(Combo which, const QList<FontData> &installed);
    void setupStandardFontDlg();
    void setupInitialPrompt();
    VOlFontListModel *createModel(Combo which);
    void installFontList(Combo which, VOlFontListModel *model);
    void connectDisplayEvents(VOlFontListView *view, VOlFontListModel *model, const QString &category);
    int popupHeight(const VComboBoxEx *combo) const;
    static bool isComboFontAvailable(const VComboBoxEx *combo);

    void initRecommendPools();
    void requestRecommendListIfStale();
    Pool *recommendPoolFor(const VOlFontListModel *model) const;

    // --- volfontdlglogic_sections.cpp: a section without rows is left out, title and all
    static void addSection(VOlFontListModel *model, void (*addTitle)(VOlFontListModel *),
                           const QList<FontData> &rows);
    static void addThemeTitle(VOlFontListModel *model);
    static void addRecentTitle(VOlFontListModel *model);
    static void addInstalledTitle(VOlFontListModel *model);
    void addOnlineTitle(VOlFontListModel *model);
    // False when it was left out.
    bool addOnlineSection(VOlFontListModel *model);
    void addMoreButtonRow(VOlFontListModel *model);
    QList<FontData> asianThemeFonts() const;
    QList<FontData> latinThemeFonts() const;
    VOlFontDlgTitleButtonItem *createRefreshButton(VOlFontListModel *model);
    VOlFontDlgMoreButtonItem *createMoreButton(VOlFontListModel *model);
    void onRefreshClicked(VOlFontListView *view);
    void refreshOnlineRows(VOlFontListView *view, VOlFontListModel *model);
    void openFontTaskPane();

    // --- volfontdlglogic_preview.cpp: the subset preview and the prompt
    QString previewSampleText() const;
    QString subsetPreviewFilePath(qint64 fontId, const QString &fontName) const;
    void requestPreviewFont(const PreviewContext &context, qint64 fontId);
    bool applyPreviewFont(const PreviewContext &context);
    void onPreviewFontDownloaded(const PreviewContext &context, const QByteArray &bytes);
    void onPreviewFontFailed(const PreviewContext &context);
    bool isServing(const PreviewContext &context) const;
    static QString trueTypePrompt();
    void onPromptLinkActivated(const QString &link);

    // --- volfontdlglogic_apply.cpp: what happens before fonts are applied
    bool isAsianFontChanged() const;
    bool isLatinFontChanged() const;
    bool isMinorAsianFontChanged() const;
    bool isMinorLatinFontChanged() const;
    bool isComplexFontChanged() const;
    bool isFontChanged(Combo which) const;
    bool showsAnotherText(Combo which) const;
    bool checkComboFont(Combo which, ApplyCheck &check) const;
    void collectDownload(Combo which, ApplyCheck &check) const;
    bool downloadAndInstall(const QList<VOlFontDownloadInfo> &orders);
    void addComboFontToRecent(Combo which) const;
    void removeComboErrors();
    void onFontUrlRequestFinished(VOlFontDownloadDlg *dialog, Caller &caller, bool ok, bool networkOk);
    static void onFontsDownloadFinished(const VOlFontDownloadDlg &dialog,
                                        const QList<VOlFontDownloadInfo> &orders, Caller &caller, bool ok);

    Pool *m_asianPool = nullptr;
    Pool *m_latinPool = nullptr;
    // The complex-script list has no pool, and is not kept.
    std::array<QPointer<VOlFontListModel>, Complex> m_models;
    QPointer<VxShellDialog> m_dialog;
    QVariantMap m_options;
    // What each combo box showed when it got its list.
    std::array<QString, ComboCount> m_initialTexts;
    // The subset files that have been tried for this dialog, with or without success.
    QStringList m_previewFiles;
    QPersistentModelIndex m_promptIndex;
    std::unique_ptr<VCCPluginsSettings> m_settings;
    // That of the last canFontsApplyContinue.
    QPointer<VOlFontDownloadDlg> m_downloadDialog;
};
