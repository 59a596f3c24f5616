#pragma once

#include "controller/download/volfontdownloadinfo.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vplumeresnetwork/ivplumeresnetwork.h"

#include <QObject>

// Fetches one font into the private font folder and emits downloaded() once. It belongs to
// VOlFontDownloaderMgr, which deletes it after that.
class VOlFontDownloader : public QObject, public VOlFontFontData
{
    Q_OBJECT
public:
    enum State { Idle = 0, Downloading = 1 };
    enum Result { Succeeded = 0, DigestFailed = -4, UnpackFailed = -5, Failed = -8, TransferFailed = -9 };

    // Dynamic properties, set when the font's file name was taken by another font: that file, and the file
    // that was written instead.
    static constexpr char kWrongFileNameProperty[] = "str_WrongFileNameFontPath";
    static constexpr char kInstallPathProperty[] = "str_InstallFontPath";

    explicit VOlFontDownloader(QObject *parent);
    ~VOlFontDownloader() override;

    void start(const VOlFontDownloadInfo &order);

    // Stops the transfer, so that no file appears later. downloaded() is not emitted for it.
    void abort();
    // Empty until the transfer has succeeded, and for a font that needed none.
    QString writtenFile() const { return m_writtenFile; }

    State state() const { return m_state; }
    qint64 fontId() const { return m_order.fontId; }
    QString fontName() const { return m_order.fontName; }
    const VOlFontDownloadInfo &order() const { return m_order; }

    // Whether the download was started from a row of a second popup.
    bool isInPopupList() const { return m_inPopupList; }
    void setInPopupList(bool inPopupList) { m_inPopupList = inPopupList; }

signals:
    // Every signal here comes on the GUI thread.

    // From the destructor.
    void _destoryed(VOlFontDownloader *downloader);
    // The manager is done with it, be the download finished or cancelled. Its deletion follows.
    void retired();
    // From the manager, right after start().
    void downloadStarted();
    // Once, at the end of the download, unless abort() came first; `result` is a Result.
    void downloaded(int result, const DownloadFailInfo &failure);
    // While the file is transferred; 100 for a font that the host had already.
    void downloadProgress(int percent);

private:
    void takeOrder(const VOlFontDownloadInfo &order);
    bool takeNameOfInstalledId();
    void finishAsPresent();
    void refuseName();
    QString chooseInstallPath();
    ResDownloadRequest addressRequest(const QString &installPath) const;
    ResDownloadRequest authorisedRequest(const QString &installPath) const;
    void dispatch(const ResDownloadRequest &request);
    void onSucceeded(const DownloadSuccessInfo &success);
    void onFailed(const DownloadFailInfo &failure);
    bool isAuthorisedRoad() const { return m_order.urls.isEmpty(); }

    State m_state = Idle;
    VOlFontDownloadInfo m_order;
    // Set while the transfer runs.
    QString m_requestId;
    QString m_writtenFile;
    bool m_inPopupList = false;
};
