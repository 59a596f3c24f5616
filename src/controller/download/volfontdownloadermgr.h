#pragma once

#include "controller/download/volfontdownloader.h"

#include <QMap>
#include <QObject>
#include <QPointer>

// Downloads, installs and applies single fonts, with at most one downloader for a font. A download ends with
// installFont, downloadFontFinished and downloadFontFinishedDetail, never from inside the call that started
// it; its downloader can still be looked up during these signals.
class VOlFontDownloaderMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlFontDownloaderMgr(QObject *parent);

    // An order for a font that is already on its way joins that download.
    bool startDownload(const VOlFontDownloadInfo &order);
    // Looks the font up first. If that fails, only the two finish signals come, and there is no downloader.
    bool downloadFont(QObject *caller, qint64 id, bool applyAfterInstall, const QVariantMap &context,
                      const QString &from);
    // Abandons a download without any signal. The font can be ordered again at once.
    void removeDownloader(qint64 id);
    VOlFontDownloader *downloader(qint64 id) const;
    bool isDownloading(qint64 id) const;

    // While this is off, finished downloads are announced but neither installed nor applied.
    static void setInstallOnFinish(bool install);

signals:
    // Every signal here comes on the GUI thread.

    // From inside startDownload, after downloadFontStarted, for a font that the host does not have yet.
    void aboutDownload(const QString &name, qint64 id);
    // While a font's file is transferred.
    void downloadFontProgressUpdate(qint64 id, int percent);
    // From inside startDownload, once the downloader has started.
    void downloadFontStarted(qint64 id);
    // These three never come: no downloader pauses, resumes or stops. They stay because the page objects
    // connect to them, and would pass them on to their pages.
    void downloadFontResumed(qint64 id);
    void downloadFontStopped(qint64 id);
    void downloadFontPaused(qint64 id);
    // `result` is a VOlFontDownloader::Result.
    void downloadFontFinished(qint64 id, int result, const QString &message);
    void downloadFontFinishedDetail(qint64 id, bool ok, const DownloadFailInfo &failure);
    // At the end of a download, before the two finish signals: whether the font was installed.
    void installFont(bool installed, const QString &name);

private slots:
    void onDownloadFontStarted();
    void onDownloadFontProgressUpdate(int percent);
    void onDonwloadFinished(int result, const DownloadFailInfo &failure);
    void onDownloaderDestroyed(VOlFontDownloader *downloader);

private:
    VOlFontDownloader *sendingDownloader() const;
    void startLookedUpDownload(VOlFontDownloadInfo order, const VOlFontFontData &font);
    void retire(VOlFontDownloader *downloader);
    void announceFailedLookup(qint64 id);
    void announceFinish(qint64 id, int result, const DownloadFailInfo &failure);

    QMap<qint64, QPointer<VOlFontDownloader>> m_downloaders;
};
