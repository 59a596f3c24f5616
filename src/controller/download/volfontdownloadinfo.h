#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

// The order for one font: how to fetch it, what to do with it and what to report about it.
struct VOlFontDownloadInfo
{
    QString fontName;
    qint64 fontId = -1;
    bool vip = false;
    float price = 0;
    bool business = false;
    QStringList privilegeNames;
    // Without addresses the server is asked to authorise the download by id and download key.
    QStringList urls;
    QString md5;
    qint64 fileSize = 0;
    QString familyName;
    QString weightName;
    bool applyAfterInstall = true;
    QString from;
    QString channel;
    QString subChannel;
    // The caller's context; its "download_key" wins over downloadKey.
    QVariantMap vlmInfo;
    QString policy;
    QString downloadKey;
    // The font is applied in the main window that this object belongs to.
    QPointer<QObject> caller;
};

// Fills in what a web page says of a font. When a required key is missing or the name is unsafe, `order`
// stays as it is.
bool parseFontDownloadInfo(const QVariantMap &json, VOlFontDownloadInfo &order, QString &error);
