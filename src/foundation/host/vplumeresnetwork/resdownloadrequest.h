#pragma once

#include <QStringList>
#include <QVariantMap>

// The order for one download. The host reads the fields only; the map and JSON forms are the add-on's, and
// it defines those functions.

// Who asks, and how.
struct ResCommonArgs
{
    QVariantMap toVariantMap() const;
    static ResCommonArgs fromVariantMap(const QVariantMap &map);

    QString component;
    QString rmsp;
    QString client_type;
    QString channel;
    QString sub_channel;
    QString pay_source;
    qint64 platform = 8;
    QString sn;
    qint64 mb_app = 1;
    QVariantMap queryItems;
    QVariantMap headers;
    int tokenDownload = 0;
    int timeout = -1; // Milliseconds; -1 leaves it to the service.
    QString plgName;
    QString plgVer;
};

// What is fetched: the first of `urls` that works or, without any, what the server grants for `id`.
struct ResResourceArgs
{
    QVariantMap toVariantMap() const;
    static ResResourceArgs fromVariantMap(const QVariantMap &map);

    QString id;
    QString rid;
    QString third_id;
    QString origin;
    QVariantMap extra;
    QString md5;
    QString downloadKey;
    QVariantMap templateCustomProps;
    // The file's size as the server gives it or, where it gives none, the most that the caller takes: a
    // transfer that brings clearly more fails. 0 leaves the bound to the service.
    qint64 resSize = 0;
    bool bServerAuth = false;
    QString resRespId;
    QStringList urls;
};

// Where the result goes: to `installFilePath` when there is one, else to `saveFilePath`.
struct ResSaveArgs
{
    QVariantMap toVariantMap() const;
    static ResSaveArgs fromVariantMap(const QVariantMap &map);

    QString saveFilePath;
    QString installFilePath;
    bool bUnzip = false;
    bool bCheckMd5 = false;
    bool bCacheMd5Check = false;
    bool bForceStart = false;
    bool bReturnByteArray = false;
};

// Scheduling hints.
struct ResMethodInfo
{
    QVariantMap toVariantMap() const;
    static ResMethodInfo fromVariantMap(const QVariantMap &map);

    // The option that asks for a plain transfer of one file to its save path.
    static constexpr int kFileDownloadOption = 5;

    int option = 1;
    int priority = 2;
};

struct ResDownloadRequest
{
    QVariantMap toVariantMap() const;
    static ResDownloadRequest fromJson(const QString &json);

    QString resourceKey; // "cloudfont" for fonts.
    ResCommonArgs commonArgs;
    ResResourceArgs resourceArgs;
    ResSaveArgs saveArgs;
    ResMethodInfo methodInfo;
    int downloadstatus = 0;
    int progress = 0;
};
