#pragma once

#include "host/session/httpcall.h"

#include <QJsonObject>

#include <memory>

namespace standin {

// Fetches one file into a temporary one beside its place, checks it and only then puts it in place. Emits
// progress and then either succeeded() or failed(), once and never from inside the constructor, and deletes
// itself. GUI thread only.
class Download : public QObject
{
    Q_OBJECT
public:
    struct Order
    {
        // The first address that answers is used. Without any, the font service is asked to grant `fontId`.
        QStringList urls;
        QString fontId;
        bool asGuest = false; // Only free fonts are granted, but without an account.
        QVariantMap headers;
        int timeoutMs = 0;
        // What the delivered file is promised to weigh; 0 when nobody said. A grant's promise counts instead.
        qint64 size = 0;

        QString path;
        QString md5; // Of the delivered file or of its archive; empty for no check.
        bool isFont = false;

        // A font is taken out of its archive, or passes as it is; any other archive is unpacked into the
        // folder `path`.
        bool unzip = false;
    };

    Download(const Order &order, QObject *parent);
    ~Download() override;

    // Nothing is emitted or stored afterwards.
    void cancel();

signals:
    void progressed(int percent);
    // For a granted font, `info.extra` is the service's description of it.
    void succeeded(const DownloadSuccessInfo &info);
    void failed(const DownloadFailInfo &info);

private:
    class TransferFile;

    void requestGrant();
    void fetchNextAddress();
    void store();
    void storeTransferred(const QString &md5);
    void storeFile(const QByteArray &bytes, const QString &transferredMd5);
    void storeFolder(const QMap<QString, QByteArray> &files, const QString &archiveMd5);
    bool digestMatches(const QString &md5) const;
    void succeed();
    void reject(const QString &reason, bool DownloadFailInfo::*flag = nullptr);
    void fail(const DownloadFailInfo &info);

    Order m_order;
    // What has arrived so far.
    std::unique_ptr<TransferFile> m_transferred;
    DownloadSuccessInfo m_result;
    bool m_cancelled = false;
};

} // namespace standin
