/*
 * Asks the font service for four kinds of list, reads the JSON replies into font records and tells
 * listeners by signals. Recommendations, search results and a document's missing fonts become
 * records in m_records, at which the pools and the documents' states merely point; the user's
 * cloud fonts have an owning list of their own. Replies come back through handlers bound to this
 * object, so none is read after its end. Whatever removes a record has to take it out of the pool
 * and the owning list together.
 */
#include "controller/catalogue/fontcatalogue.h"

#include "controller/catalogue/cataloguerequest.h"
#include "controller/documentfontstates.h"
#include "controller/fontapply.h"
#include "foundation/account.h"
#include "foundation/files.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/log.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>

namespace {

constexpr int kRecentCloudFontsAskedFor = 10;

bool isOk(const QJsonObject &reply)
{
    return reply["result"].toString() == "ok";
}

QJsonArray itemsOf(const QJsonObject &reply)
{
    return reply["data"]["items"].toArray();
}

QString digestFilePath()
{
    return VOlFontPath::getFontCachePath() + "fontsmd5";
}

// With the switch at -1 the result is 10, while 0 is taken as it stands and shows no fonts at all.
int maxShowUserDownloadedNum()
{
    // A negative count means the built-in one.
    constexpr int kDefault = 10;
    const int configured = remoteSwitchNumber(RemoteSwitch::MaxShowUserDownloadedNum);
    return configured < 0 ? kDefault : configured;
}

// For each name in turn, the record that bears it.
RecommendFontList recordsNamed(const RecommendFontList &records, const QStringList &names)
{
    // The result follows the order of the names, not that of the records, and a name without a
    // record is left out. The pointers are borrowed.
    RecommendFontList matches;
    for (const QString &name : names) {
        const auto match = findFamily(records.begin(), records.end(), name,
                                      [](const VOlFontRecommendFont *font) { return font->m_fontName; });
        if (match != records.end())
            matches.append(*match);
    }
    return matches;
}

} // namespace

// The application's name in the keys gives each application of the suite its own stored list.
FontCatalogue::FontCatalogue(VCCPluginsSettings &settings, DocumentFontStates &documents, QObject *parent)
    : QObject(parent)
    , m_cachedRecommendList(settings, vrt::appName() + "/recommendlist", vrt::appName() + "/recommendupdate")
    , m_documents(documents)
{}

FontCatalogue::~FontCatalogue()
{
    clear();
}

// The pools let go of their pointers before the records are deleted, since otherwise they would
// point at freed memory for a moment. Each owning list is swapped for an empty one first, so that
// it never shows deleted records either.
void FontCatalogue::clear()
{
    m_recommendPool.clear(false);
    m_searchPool.clear(false);
    qDeleteAll(std::exchange(m_records, {}));
    qDeleteAll(std::exchange(m_userDownloadedFonts, {}));
}

// Ownership passes from the parser's smart pointer to m_records; the caller gets a borrowed
// pointer and must not delete it.
VOlFontRecommendFont *FontCatalogue::addRecord(const QJsonObject &font)
{
    m_records.append(parseOnlineFontData(font).release());
    return m_records.last();
}

// With a stored reply, recommendFontsBuilt can be emitted before this returns; otherwise it comes
// later, from the event loop. Listeners should be connected beforehand.
void FontCatalogue::loadRecommendList()
{
    if (m_cachedRecommendList.keepIfFresh())
        parseRecommendReply(m_cachedRecommendList.reply());
    else
        requestRecommendList();
}

void FontCatalogue::forgetRecommendList()
{
    m_cachedRecommendList.forget();
}

void FontCatalogue::requestRecommendList()
{
    const auto storeAndParse = [this](const QByteArray &reply) {
        m_cachedRecommendList.store(reply);
        parseRecommendReply(reply);
    };
    // A failed request falls back on the stored reply. After loadRecommendList has found nothing
    // fresh there is none, and then the pool stays as it is.
    const auto parseStored = [this](const DownloadFailInfo &) {
        parseRecommendReply(m_cachedRecommendList.reply());
    };
    CatalogueRequest::postRecommend(buildRecommendRequestBody("orb_19_startlist_pos"))
        .send(this, storeAndParse, parseStored);
}

// PreciseRecommender feeds its replies in here as well, so both sources fill the same pool and the
// later one replaces the earlier.
void FontCatalogue::parseRecommendReply(const QByteArray &bytes)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(bytes);
    if (!isOk(reply))
        return;
    takeDigest(reply["data_md5"]);
    const QJsonArray items = itemsOf(reply);
    if (items.isEmpty())
        return;

    // Only now is it certain that there is something to put in place of the old fonts. A reply
    // that is not "ok" or has no items leaves the pool untouched and emits nothing.
    emptyRecommendPool();
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            continue;
        VOlFontRecommendFont *font = addRecord(item.toObject());
        // The algorithm and the recommendation's id stand once in the reply but are copied to
        // every record, so that a record can be traced to its reply on its own.
        font->m_policy = reply["data"]["alg"].toString();
        font->recommendId = reply["recommend_id"].toString();
        m_recommendPool.allFonts().append(font);
    }
    m_recommendPool.rebuild();
    emit recommendFontsBuilt();
}

// The records that a document's list holds stay alive, and so they stay owned.
void FontCatalogue::emptyRecommendPool()
{
    for (VOlFontRecommendFont *font : qAsConst(m_recommendPool.allFonts())) {
        // A record that goes with the pool must leave m_records first, or clear() would later
        // delete it a second time.
        if (font && !font->heldByDocumentList)
            m_records.removeOne(font);
    }
    m_recommendPool.clear(true);
}

// Compares the list's digest with the one that markSeen last wrote to disk, so "changed" means
// changed since the user saw it, even across restarts. A reply without a digest leaves the flag
// alone.
void FontCatalogue::takeDigest(const QJsonValue &digest)
{
    if (!digest.isString())
        return;
    m_digest = digest.toString();
    m_changed = QString::fromLatin1(readFileBytes(digestFilePath())) != m_digest;
}

void FontCatalogue::markSeen()
{
    m_changed = false;
    QFile file(digestFilePath());
    // If the file cannot be written, the flag is down only until the next reply with a digest is
    // compared with the old file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(m_digest.toLatin1());
}

// Names are joined by a bar and the limit is their number: two names "A" and "B" give the keyword
// "A|B" and the limit 2. A failed request is only logged, so searchFinished does not follow every
// search.
void FontCatalogue::search(const QStringList &keywords)
{
    const QJsonObject body{{"keyword", keywords.join('|')},     {"limit", keywords.size()},
                           {"hdid", VDcInfoCDetail::getHdid()}, {"position", "AUTOYZTXLSPGWMS909"},
                           {"platform", kCataloguePlatform},    {"with_total", "true"}};
    CatalogueRequest::postRecommend(body).send(
        this, [this](const QByteArray &reply) { parseSearchReply(reply); },
        [](const DownloadFailInfo &failure) { logWarning(failure.toString()); });
}

void FontCatalogue::parseSearchReply(const QByteArray &bytes)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(bytes);
    if (!isOk(reply))
        return;
    QMap<QString, qint64> fontIds;
    for (const QJsonValue &item : itemsOf(reply)) {
        if (!item.isObject())
            return;
        VOlFontRecommendFont *font = addRecord(item.toObject());
        // Later finds go to the front: a reply with A and then B leaves B, A, followed by the
        // finds of earlier searches.
        m_searchPool.allFonts().prepend(font);
        fontIds.insert(font->m_fontName, font->m_fontID);
    }
    emit searchFinished(fontIds);
}

void FontCatalogue::requestRecentCloudFonts(const QList<qint64> &excludedIds)
{
    CatalogueRequest::Query query{{"limit", QString::number(kRecentCloudFontsAskedFor)},
                                  {"platform", QString::number(kCataloguePlatform)}};
    QStringList excluded;
    for (const qint64 id : excludedIds)
        excluded.append(QString::number(id));
    // The parameter is left out altogether when there is nothing to exclude; the ids 12 and 7 give
    // "12:7".
    if (!excluded.isEmpty())
        query.append({"exclude_ids", excluded.join(':')});

    CatalogueRequest::getRecentCloudFonts(query).send(this,
                                                      [this, user = getUserId()](const QByteArray &reply) {
                                                          // The list of somebody who has signed out meanwhile
                                                          // is not for the next user's eyes.
                                                          if (user == getUserId())
                                                              parseRecentCloudFontsReply(reply);
                                                      });
}

void FontCatalogue::parseRecentCloudFontsReply(const QByteArray &bytes)
{
    qDeleteAll(std::exchange(m_userDownloadedFonts, {}));
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(bytes);
    if (!isOk(reply))
        return;

    // Read once per process, so a change of the switch takes effect at the next start.
    static const int limit = maxShowUserDownloadedNum();
    for (const QJsonValue &item : reply["data"]["list"].toArray()) {
        if (m_userDownloadedFonts.size() >= limit)
            break;
        if (!item.isObject())
            continue;
        auto font = parseRecentFontData(item.toObject());
        // A font that the host has under this name is freed at the end of the turn and takes no
        // place under the limit: of ten items with three such fonts, seven are kept.
        if (!isHostFontNamed(font->m_fontName))
            m_userDownloadedFonts.append(font.release());
    }
    emit userDownloadedFontsBuilt();
}

void FontCatalogue::clearUserDownloadedFonts()
{
    qDeleteAll(std::exchange(m_userDownloadedFonts, {}));
    emit userDownloadedFontsBuilt();
}

// The result tells only whether the request went out. docFontListArrived follows any reply, even
// one that could not be used, but not a failed request, for which there is no handler.
bool FontCatalogue::requestDocFontList(const QStringList &names, IVDocument *document)
{
    const CatalogueRequest::Query query{{"hdid", VDcInfoCDetail::getHdid()},
                                        {"position", "PC_ORB_19_CLOUDFONT_DOC_LISTS"},
                                        {"platform", QString::number(kCataloguePlatform)},
                                        {"keyword", names.join(' ')},
                                        {"limit", QString::number(names.size())}};
    return CatalogueRequest::getRecommend(query).send(this, [this, document](const QByteArray &reply) {
        parseDocFontListReply(reply, document);
        emit docFontListArrived(document);
    });
}

void FontCatalogue::parseDocFontListReply(const QByteArray &bytes, IVDocument *document)
{
    // The names are looked up when the reply arrives, not when it was asked for, so a document
    // whose state has lost its missing names in the meantime gets nothing.
    const QStringList names = m_documents.value(document).missingNames.value_or(QStringList());
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(bytes);
    if (names.isEmpty() || !isOk(reply))
        return;

    RecommendFontList records;
    for (const QJsonValue &item : itemsOf(reply)) {
        if (!item.isObject())
            continue;
        records.append(addRecord(item.toObject()));
        // The mark keeps emptyRecommendPool from giving up a record at which the document's state
        // may point.
        records.last()->heldByDocumentList = true;
    }
    DocumentFontState &state = m_documents.edit(document);
    state.reply = reply;
    // The reply is kept in any case, but earlier matches are replaced, and a closed reminder is
    // reopened, only when at least one missing name was found.
    if (const RecommendFontList matches = recordsNamed(records, names); !matches.isEmpty()) {
        state.missingRecords = matches;
        state.reminderClosed = false;
    }
}
