#pragma once

#include "missingfonts/toast/toastusage.h"
#include "missingfonts/toast/volfdownloadtoastwidget.h"

class VOlFMissFontToastButton;

// The toast at the top of a document view that follows a batch download of missing fonts. Its message about
// the end of the batch outlives the downloader.
class VOlFMissFontDownloadToast : public VOlFDownloadToastWidget
{
    Q_OBJECT
public:
    static constexpr char kSettingButton[] = "VOlFMissFontDownloadSettingLabel";
    static constexpr char kCancelButton[] = "VOlFMissFontDownloadCancelLabel";
    static constexpr char kRetryButton[] = "VOlFMissFontDownloadRetryLabel";

    // `isExactMatch`: the batch holds the very fonts that the document lacks, all of them.
    VOlFMissFontDownloadToast(QWidget *view, bool isExactMatch);

    // False when there is no batch left to follow.
    bool initStates(VOlfBatchDownloader *downloader);
    void showOnParent();

public slots:
    void onProgressChanged(int finished, int total);
    void onSettingClicked();
    void onProgressSuccess(const QString &fontId, int percent);
    void onSettingShow();
    void onCancelShow();
    void onCancelClicked();
    void onRetryClicked();
    bool isExactMatch() const { return m_isExactMatch; }

protected:
    void enterEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveWithAnchor() override;

private:
    bool initButtons(VOlfBatchDownloader *downloader);
    VOlFMissFontToastButton *createButton(const QString &text, const QString &name);

    const bool m_isExactMatch;
    ToastUsage m_events;
};

// The toast on the active view of the main window that the widget belongs to, or null.
VOlFMissFontDownloadToast *findMissFontDownloadToast(const QWidget *widget);
