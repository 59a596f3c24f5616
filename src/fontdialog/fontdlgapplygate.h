#pragma once

#include "controller/download/volfontdownloadinfo.h"
#include "fontdialog/volfontdlglogic.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class VOlFontDownloadDlg;

// What stands between the choice of a cloud font and its use: the login, the download and the install. It
// checks the registered dialog's combo boxes, where a box counts as changed when it shows another text than
// when it got its list, and also the fonts that the host applies elsewhere. It keeps the download dialog of
// the last such check until the next one, and deletes it with itself, which cancels it.
// Its texts are translated in the context of VOlFontDlgLogic. GUI thread only.
class FontDlgApplyGate : public QObject
{
    Q_OBJECT
public:
    explicit FontDlgApplyGate(VOlFontDlgLogic &logic);
    ~FontDlgApplyGate() override;

    // The text that the combo box shows as it gets its list.
    void rememberInitialText(VOlFontDlgLogic::Combo which, const QString &text);

    // Whether the registered dialog may apply its fonts; runs the download dialog modally when one of them is
    // missing. With `force` the login is asked for also when the cloud font was there from the start.
    bool canApplyDialogFonts(bool force);
    // The same for a map of font names to ids, without blocking; the callback may be called more than once.
    void canApplyFonts(const QVariantMap &fonts, const std::function<void(bool)> &callback);

private:
    using Combo = VOlFontDlgLogic::Combo;
    struct ApplyCheck;
    struct Caller;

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

    VOlFontDlgLogic &m_logic;
    std::array<QString, VOlFontDlgLogic::ComboCount> m_initialTexts;
    // That of the last canApplyFonts.
    QPointer<VOlFontDownloadDlg> m_downloadDialog;
};
