#pragma once

#include <QMetaType>
#include <QStringList>
#include <QVariantMap>

namespace vplumeresnetwork {

// Why a request or a download failed.
struct DownloadFailInfo
{
    enum ErrorCode {
        NetworkError = 1,
        HttpError = 2,
        BadFile = 3, // The file arrived but is unusable or cannot be stored; see the two flags.
        Timeout = 4,
        NoService = 5,
        BadRequest = 6,
    };

    // The text form for logs. The add-on defines it.
    QString toString() const;

    int errorCode = -1;
    int httpStatusCode = 0;
    QString url;
    QString description;
    QByteArray content;
    QString errorMsg;
    bool bMd5Err = false;
    bool bUnzipErr = false;
};

struct DownloadSuccessInfo
{
    QString savedPath; // Where the result lies now.
    QString url;
    QString resourceId;
    QStringList files; // Every file delivered.
    QString md5;       // The digest of the delivered file.
    qint64 size = 0;
    QVariantMap extra; // From the server, such as "bold_name" and "font_bold_name".
    QVariantMap customProperties;
};

} // namespace vplumeresnetwork

using vplumeresnetwork::DownloadFailInfo;
using vplumeresnetwork::DownloadSuccessInfo;

Q_DECLARE_METATYPE(vplumeresnetwork::DownloadFailInfo)
