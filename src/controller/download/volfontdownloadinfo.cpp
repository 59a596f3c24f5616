/*
 * Turns a web page's description of a font into an order, making all checks before the first
 * assignment so that a refusal changes only `error`.
 */
#include "controller/download/volfontdownloadinfo.h"

#include "foundation/fonts/fontname.h"

bool parseFontDownloadInfo(const QVariantMap &json, VOlFontDownloadInfo &order, QString &error)
{
    for (const char *key :
         {"fontName", "fontId", "vip", "business", "price", "urls", "md5", "fileSize", "privilegeNames"}) {
        // Only presence is checked. A value that does not convert becomes zero or empty, so a
        // fontId of "abc" gives 0.
        if (!json.contains(key)) {
            error = QStringLiteral("input json invalid. no %1 .").arg(key);
            return false;
        }
    }
    // The name becomes the name of the font's file.
    if (!isSafeFontName(json["fontName"].toString())) {
        error = QStringLiteral("input json invalid. bad fontName .");
        return false;
    }
    order.fontName = json["fontName"].toString();
    order.fontId = json["fontId"].toLongLong();
    order.vip = json["vip"].toBool();
    order.business = json["business"].toBool();
    order.price = json["price"].toFloat();
    order.urls = json["urls"].toStringList();
    order.md5 = json["md5"].toString();
    order.fileSize = json["fileSize"].toLongLong();
    // The family name, weight name and downloadKey are optional and end up empty when missing.
    order.familyName = json["familyName"].toString();
    order.weightName = json["weightName"].toString();
    order.privilegeNames = json["privilegeNames"].toStringList();
    order.downloadKey = json["downloadKey"].toString();
    return true;
}
