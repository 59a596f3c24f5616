#pragma once

#include "fontdialog/list/fontlistitemdata.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>

class FontDlgApplyGate;
class FontDlgPreview;
class FontDlgSections;
class QLabel;
class VComboBoxEx;
class VOlFontListModel;
class VOlFontListView;
class VxShellDialog;

// Brings online fonts into the host's Font dialog. It serves the dialog that was registered last, which it
// knows through properties and invokable methods only, and hands the work to three parts that it owns:
// FontDlgSections fills the combo boxes' lists, FontDlgPreview previews the chosen font and words the prompt,
// and FontDlgApplyGate downloads the chosen cloud fonts before the dialog applies them. GUI thread only.
class VOlFontDlgLogic : public QObject
{
    Q_OBJECT
public:
    // The dialog's font combo boxes, in the order in which they are checked.
    enum Combo { Asian, Latin, MinorAsian, MinorLatin, Complex, ComboCount };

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

    // The registered dialog and its widgets. Null when the dialog is gone or has no such widget.
    VxShellDialog *dialog() const;
    VComboBoxEx *asianFontCombo() const;
    VComboBoxEx *latinFontCombo() const;
    VComboBoxEx *minorAsianFontCombo() const;
    VComboBoxEx *minorLatinFontCombo() const;
    VComboBoxEx *complexFontCombo() const;
    VComboBoxEx *fontCombo(Combo which) const;
    QLabel *promptLabel() const;

    static bool isEastAsian(Combo which) { return which == Asian || which == MinorAsian; }
    // How usage events name the combo box's list: "chinese", "english" or empty.
    static QString categoryOf(Combo which);

private slots:
    void onUserInfoChanged();
    void onComboBoxCurrentIndexChanged(int row);
    void onComboBoxCompleterHighLighted(const QModelIndex &index);
    void onUpdatePromptLabel(const QModelIndex &index);

private:
    template <typename Widget>
    Widget *dialogWidget(const char *property) const;

    bool isCustomFontsDlg() const;
    bool isSupportedFontDlg() const;
    void setupCustomFontDlg();
    void setupCustomCombo(Combo which, const QList<FontData> &installed);
    void setupStandardFontDlg();
    void setupInitialPrompt();
    void installFontList(Combo which, VOlFontListModel *model);
    void connectDisplayEvents(VOlFontListView *view, VOlFontListModel *model, const QString &category);
    int popupHeight(const VComboBoxEx *combo) const;
    static bool isComboFontAvailable(const VComboBoxEx *combo);

    QPointer<VxShellDialog> m_dialog;
    QVariantMap m_options;
    std::unique_ptr<FontDlgSections> m_sections;
    std::unique_ptr<FontDlgPreview> m_preview;
    std::unique_ptr<FontDlgApplyGate> m_apply;
};
