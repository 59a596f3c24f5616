#include "fontservice/routes/routes.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace fontservice {
namespace {

constexpr char kRecommendPath[] = "/deliver/meta/v1/rec";

QString md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QVector<Font> limited(const QVector<Font> &fonts, const Request &request)
{
    const int limit = request.param("limit").toInt();
    return fonts.mid(0, limit > 0 ? limit : -1);
}

Reply fontList(Service &service, const QVector<Font> &fonts, const QString &algorithm)
{
    QByteArray digests;
    for (const Font &font : service.catalogue().fonts())
        digests += font.md5.toLatin1();
    const QJsonObject data{{"alg", algorithm}, {"total", fonts.size()}, {"items", service.toJson(fonts)}};
    return Reply::json({{"result", "ok"},
                        {"data_md5", md5(digests)},
                        {"recommend_id", QUuid::createUuid().toString(QUuid::Id128)},
                        {"data", data}});
}

// The document's text decides the order, so that each document has recommendations of its own.
QVector<Font> fontsForDocument(Service &service, const Request &request)
{
    QVector<Font> fonts = service.catalogue().fonts();
    const uint seed = qHash(service.decrypt(request.json()).value("pageContent").toString());
    const auto rank = [seed](const Font &font) { return md5(font.name.toUtf8() + QByteArray::number(seed)); };
    std::sort(fonts.begin(), fonts.end(), [&](const Font &a, const Font &b) { return rank(a) < rank(b); });
    return fonts;
}

QVector<Font> fontsNamed(const Catalogue &catalogue, const QStringList &names)
{
    QVector<Font> fonts;
    for (const QString &name : names) {
        if (const Font *font = catalogue.byName(name))
            fonts << *font;
    }
    return fonts;
}

// The names are joined by blanks and hold blanks themselves, so "Lato Black" also finds "Lato". The client
// picks the ones it meant, and the limit it sends would cut them off.
QVector<Font> fontsMentioned(const Catalogue &catalogue, const QString &names)
{
    QVector<Font> fonts;
    // Family names match in any letter case, as in CSS.
    const QString mentioned = ' ' + names.simplified() + ' ';
    for (const Font &font : catalogue.fonts()) {
        if (mentioned.contains(' ' + font.name + ' ', Qt::CaseInsensitive))
            fonts << font;
    }
    return fonts;
}

std::optional<Reply> recommend(Service &service, const Request &request)
{
    const QString position = request.param("position");
    const Catalogue &catalogue = service.catalogue();
    if (position.startsWith("ORB_19_STARTLIST_POS_") || position.startsWith("FONT_POPUP_RECOMMEND_"))
        return fontList(service, limited(catalogue.fonts(), request), "popular");
    if (position.startsWith("YZTXLC"))
        return fontList(service, limited(fontsForDocument(service, request), request), "document");
    if (position == "AUTOYZTXLSPGWMS909")
        return fontList(service, fontsNamed(catalogue, request.param("keyword").split('|')), "by_name");
    if (position == "PC_ORB_19_CLOUDFONT_DOC_LISTS")
        return fontList(service, fontsMentioned(catalogue, request.param("keyword")), "by_name");
    return std::nullopt;
}

Reply ownedFonts(Service &service, const Request &request)
{
    QStringList ids = service.accounts().ownedFonts(request.user);
    for (const QString &excluded : request.param("exclude_ids").split(':'))
        ids.removeAll(excluded);
    return Reply::ok(QJsonObject{{"list", service.toJson(limited(service.catalogue().byIds(ids), request))}});
}

// The digest covers the array exactly as it is written here.
Reply filterList(const Request &)
{
    const QJsonArray names{"Symbol", "Wingdings", "Webdings", "Marlett"};
    const QString code =
        md5(qgetenv("GLYPHORA_FILTER_CHECK_WORD") + QJsonDocument(names).toJson(QJsonDocument::Compact));
    const QJsonObject list{{"code", code}, {"data", names}};
    return {QJsonDocument(list).toJson(QJsonDocument::Compact), "application/json"};
}

} // namespace

void addRecommendRoutes(Service &service)
{
    for (const char *method : {"GET", "POST"}) {
        service.route(method, kRecommendPath, Access::Anyone,
                      [&service](const Request &request) { return recommend(service, request); });
    }
    service.route("GET", "/user/lateuse/v1/cloudfont", Access::SignedIn,
                  [&service](const Request &request) { return ownedFonts(service, request); });
    service.route("GET", R"(/fonts/static/font/filter_fonts\.json)", Access::Anyone, filterList);
}

} // namespace fontservice
