/*
 * Fetches recommendations that suit the current document and shows them through the shared
 * catalogue's pool. For each document, m_requests holds the facts last sent and m_replies the
 * answer, while m_shownDocument names the document whose answer was last handed to the catalogue.
 * prepareCurrentDocument compares these to decide whether to ask, to show a kept answer or to do
 * nothing. A slow answer is kept but does not replace a list that is already there.
 */
#include "controller/catalogue/preciserecommender.h"

#include "controller/catalogue/cataloguerequest.h"
#include "controller/catalogue/fontcatalogue.h"
#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumebase/ivplumebase.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/log.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "recent/volrecentfontrecordmgr.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QUuid>

namespace {

constexpr int kRecentDays = 7;
constexpr int kRecentNameCount = 10;

bool updatesEveryTime()
{
    static const bool on = remoteSwitchOn(RemoteSwitch::PreciseRecommendUpdateEverytime);
    return on;
}

// Read anew for each reply. A value that is not a number gives 0, and then practically only an
// empty pool lets a reply be shown at once.
qint64 timeoutThresholdMs()
{
    return remoteSwitch(RemoteSwitch::PreciseRecommendTimeoutThreshold).toLongLong();
}

QString currentDocumentId()
{
    return QString::number(documentKey(currentDocument()));
}

// What the host tells of the current document.
struct DocumentFacts
{
    QVariantMap templateInfo;
    QVariantMap content;
};

DocumentFacts currentDocumentFacts()
{
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return {};
    return {core->invokeFunction("docTemplateId", {}), core->invokeFunction("docContent", {})};
}

// The part of the facts whose change is worth a new request.
QJsonObject documentInfo(const DocumentFacts &facts)
{
    // The two maps are merged, and pageContent is taken out, so that a change in it alone does not
    // lead to a new request.
    QVariantMap info = facts.templateInfo;
    info.insert(facts.content);
    info.remove("pageContent");
    return QJsonObject::fromVariantMap(info);
}

QJsonObject currentDocumentInfo()
{
    return documentInfo(currentDocumentFacts());
}

void addRecentNames(QJsonObject &body, const QString &key, bool onlineFonts)
{
    const VOlRecentFontRecordMgr *recent = VOlRecentFontRecordMgr::instance();
    const QStringList names =
        recent ? recent->recentRecords(onlineFonts, kRecentDays, kRecentNameCount) : QStringList();
    // The key is sent even when there are no recent names, with an empty array.
    body.insert(key, QJsonArray::fromStringList(names));
    logInfo(QStringLiteral("%1: %2").arg(key, JsonHelper::convertVariantToString(names)));
}

// The template's facts travel as plain fields, but the content goes only into the encrypted
// envelope. Without the host's base service the three envelope fields are still present, only
// empty.
QJsonObject documentBody(const DocumentFacts &facts)
{
    QVariantMap envelope;
    if (IVPlumeBase *base = getPlumeBase())
        base->encrypt(JsonHelper::convertVariantToString(facts.content), envelope);

    QJsonObject body = QJsonObject::fromVariantMap(facts.templateInfo);
    body.insert("recommend_id", QUuid::createUuid().toString(QUuid::Id128));
    body.insert("kv", envelope.value("kv").toString());
    body.insert("token", envelope.value("sk").toString());
    body.insert("encrypt_data", envelope.value("en").toString());
    return body;
}

QJsonObject buildPreciseRecommendBody(const DocumentFacts &facts)
{
    QJsonObject body = documentBody(facts);
    body.insert("limit", kRecommendLimit);
    body.insert("hdid", VDcInfoCDetail::getHdid());
    body.insert("position", preciseRecommendPosition());
    body.insert("filter_info", QJsonObject{{"platform", QString::number(kCataloguePlatform)}});
    addRecentNames(body, "local_font_name", false);
    addRecentNames(body, "cloud_font_name", true);
    return body;
}

// Puts the id of the request into the reply, from where parseRecommendReply copies it to every
// record. Thus the records bear the id that was sent with the request.
QByteArray withRecommendId(const QByteArray &reply, const QJsonValue &recommendId)
{
    QJsonObject object = JsonHelper::convertByteArrayToQJson(reply);
    object.insert("recommend_id", recommendId);
    return JsonHelper::convertQJsonToString(object).toUtf8();
}

} // namespace

bool isPreciseRecommendOn()
{
    if (isPdfApp())
        return false;
    return remoteSwitchOn(RemoteSwitch::PreciseRecommend);
}

QString preciseRecommendPosition()
{
    static const QHash<QString, QString> positions = {
        {"tbl", "YZTXLCTBLTJ1001"}, {"sld", "YZTXLCSLDTJ1001"}, {"orb", "YZTXLCORBTJ1001"}};
    return positions.value(vrt::appName());
}

QJsonObject preciseRecommendDocumentBody()
{
    return documentBody(currentDocumentFacts());
}

PreciseRecommender::PreciseRecommender(FontCatalogue &catalogue, QObject *parent)
    : QObject(parent)
    , m_catalogue(catalogue)
{}

// A document that was never asked for, or whose request failed, is asked for now; one that still
// waits for its answer is left alone. On a return from document B to document A, A's kept answer
// is shown again without a request. The facts are gathered for comparison only when the switch
// asks for it, as that means calls into the host.
void PreciseRecommender::prepareCurrentDocument()
{
    const QString id = currentDocumentId();
    if (!m_requests.contains(id) || (updatesEveryTime() && m_requests[id] != currentDocumentInfo()))
        requestPreciseRecData();
    else if (m_replies.contains(id) && id != m_shownDocument)
        show(id, m_replies.value(id));
}

void PreciseRecommender::requestPreciseRecData()
{
    const QString id = currentDocumentId();
    const DocumentFacts facts = currentDocumentFacts();
    // Noted before sending, so that another call in the meantime does not ask twice. The same
    // facts go into the body, so the note matches what was sent.
    m_requests.insert(id, documentInfo(facts));

    QElapsedTimer roundTrip;
    // The clock starts before the body is built, so encrypting the content counts towards the
    // time-out too.
    roundTrip.start();
    const QJsonObject body = buildPreciseRecommendBody(facts);
    const auto onAnswer = [this, id, roundTrip, body](const QByteArray &reply) {
        onReply(id, withRecommendId(reply, body["recommend_id"]), roundTrip.elapsed());
    };
    const auto onFailure = [this, id](const DownloadFailInfo &failure) {
        // Without the note, the next prepareCurrentDocument tries again.
        m_requests.remove(id);
        logWarning(failure.toString());
    };
    CatalogueRequest::postRecommend(body).send(this, onAnswer, onFailure);
}

void PreciseRecommender::onReply(const QString &documentId, const QByteArray &reply, qint64 elapsedMs)
{
    if (VOlFontController::isAppQuitting())
        return;
    // A closed document's reply would go to the next document at its address.
    if (m_requests.contains(documentId))
        m_replies.insert(documentId, reply);

    // With a threshold of 3000, an answer after 3200 ms is shown only if the pool is empty,
    // because a list that the user may already be looking at should not change so late.
    if (m_catalogue.recommendPool().allFonts().isEmpty() || elapsedMs <= timeoutThresholdMs()) {
        show(documentId, reply);
        return;
    }
    // With no document marked as shown, the next prepareCurrentDocument finds the late answer in
    // m_replies and shows it.
    m_shownDocument.clear();
    logWarning("VOlFontController::requestPreciseRecData diffMSecs > timeoutThreshold");
}

void PreciseRecommender::show(const QString &documentId, const QByteArray &reply)
{
    // Set before parsing, because that emits recommendFontsBuilt at once, and a slot that calls
    // prepareCurrentDocument would otherwise show the same reply again.
    m_shownDocument = documentId;
    m_catalogue.parseRecommendReply(reply);
}

// Dropping the request as well makes onReply discard an answer still under way instead of keeping
// it under this id.
void PreciseRecommender::forgetDocument(const QString &documentId)
{
    m_requests.remove(documentId);
    m_replies.remove(documentId);
}
