#pragma once

#include "controller/download/volfontdownloadinfo.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class VOlFontProgressBar;
class VPlumeDialogCloseButton;

namespace nuolite {
class VCommonHttpAccess;
}
namespace plume {
class VPlumeTasksProgress;
}

// Asks the font service for the addresses of some fonts and downloads them under one progress bar. It accepts
// when all have arrived; a failure offers a retry; every other ending, deletion included, is a cancel. It
// deletes itself when it closes.
//
// While one exists the download manager installs nothing: its owner installs downloadedFiles().
class VOlFontDownloadDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VOlFontDownloadDlg(QWidget *parent);
    ~VOlFontDownloadDlg() override;

    static QList<qint64> idsOf(const QList<VOlFontDownloadInfo> &orders);

    // Only the orders' ids count: the fonts' names are those that the service gives.
    void requestAndDownload(const QList<VOlFontDownloadInfo> &orders);
    // Ends with sigFontUrlRequestFinish, unless there is no id.
    void requestFontUrls(QList<qint64> ids, bool downloadAfter);
    // Starts the downloads on a later turn of the event loop.
    void downloadLater();

    // The file that each font's download wrote, by font id. A font that the host had already has none.
    QHash<qint64, QString> downloadedFiles() const { return m_files; }
    bool hasEnded() const { return m_ended; }

    void reject() override;

signals:
    // On the GUI thread, after requestFontUrls, once every address has come (ok) or one cannot; none follows
    // a cancel or a newer call. `networkOk` tells a failure of the service from one of the network.
    void sigFontUrlRequestFinish(bool ok, bool networkOk, qint64 fontId);
    // On the GUI thread, after downloadLater: true once all have come, before the accept; false on a failure.
    void sigDownloadFontFinish(bool ok);
    // On the GUI thread, at most once: when the dialog is rejected or deleted before every download finished.
    void sigCancelDownload();

private slots:
    void doDownloadLater();

private:
    using HttpAccess = nuolite::VCommonHttpAccess;

    // --- volfontdownloaddlg.cpp: the downloads
    void connectSignals();
    void followDownloaders(const QList<qint64> &joinedIds);
    void onDownloadsFinished();
    void onDownloadFailed();
    void onCancelClicked();
    void onRetryClicked();
    void cancel();
    void removePartialFiles();
    void reportButtonDisplay() const;

    // --- volfontdownloaddlg_addresses.cpp
    void sendFontUrlRequest(qint64 fontId, bool downloadAfter);
    bool parseFontUrlReply(const HttpAccess *access, bool &networkOk);
    void onFontUrlReply(HttpAccess *access, qint64 fontId, bool downloadAfter);
    void clearPendingRequests();

    // --- volfontdownloaddlg_look.cpp
    void initUi();
    QLayout *createTitleRow();
    QLayout *createContentColumn();
    void applyStyle();
    void updateTexts();
    QString downloadingText() const;
    QString fontNamesText() const;

    QLabel *m_titleLabel = nullptr;
    VPlumeDialogCloseButton *m_closeButton = nullptr;
    QLabel *m_percentLabel = nullptr;
    VOlFontProgressBar *m_progressBar = nullptr;
    QLabel *m_namesLabel = nullptr;
    QLabel *m_tipsLabel = nullptr;

    QList<VOlFontDownloadInfo> m_orders;
    QNetworkAccessManager *m_network;
    QList<HttpAccess *> m_pendingRequests;
    // Set while downloads run.
    QPointer<plume::VPlumeTasksProgress> m_tasks;
    QHash<qint64, QString> m_files;
    // The name of the font in each file that a download started by this dialog wrote.
    QHash<QString, QString> m_ownFiles;
    bool m_ended = false;
};
