#include "host/session/httpcall.h"

#include "foundation/host/vrt/vrt.h"
#include "host/session/question.h"
#include "host/session/session.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/profile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace standin {
namespace {

constexpr int kDefaultTimeoutMs = 30000;
// The largest answer of the font service is its whole catalogue, well under a kilobyte for each font.
constexpr qint64 kMaxKeptBytes = 16 << 20;
constexpr qint64 kMaxFileBytes = 512 << 20;
constexpr qint64 kReadBufferBytes = 4 << 20;
// A transfer that brings nothing for this long has failed, whatever time the request was given. Qt's channel
// can lose a connection that the server has reset: when the request is written into it, the socket closes
// without a word to the channel, which then waits for an answer for ever.
constexpr int kSilenceMs = 15000;

// A manager's thread crashes when it delivers an event after the application object has signed off, which is
// before that object deletes its children. A post routine runs early enough.
void deleteManagers()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QNetworkAccessManager *>(
        QString(), Qt::FindDirectChildrenOnly));
}

QNetworkAccessManager *managerOf(HttpCall::Lane lane)
{
    static QPointer<QNetworkAccessManager> managers[HttpCall::Pictures + 1];
    if (!managers[lane]) {
        managers[lane] = new QNetworkAccessManager(QCoreApplication::instance());
        qAddPostRoutine(deleteManagers);
    }
    return managers[lane];
}

int timeoutOf(const HttpCall::Request &request)
{
    const int wanted = request.timeoutMs > 0 ? request.timeoutMs : kDefaultTimeoutMs;
    if (request.lane != HttpCall::Fonts)
        return wanted;
    return qMin(wanted, remoteconfig::value(remoteconfig::kHost, "FontTimeoutMs", wanted).toInt());
}

int silenceOf()
{
    return remoteconfig::value(remoteconfig::kHost, "SilenceMs", kSilenceMs).toInt();
}

bool isFontService(const QUrl &url)
{
    const QUrl service(profile::serviceUrl());
    return url.scheme() == service.scheme() && url.host() == service.host() && url.port() == service.port();
}

QNetworkRequest toNetworkRequest(const HttpCall::Request &request)
{
    QNetworkRequest result(request.url);
    result.setRawHeader("Accept-Language", vrt::i18n::language().replace('_', '-').toLatin1());
    for (auto header = request.headers.begin(); header != request.headers.end(); ++header)
        result.setRawHeader(header.key().toUtf8(), header->toString().toUtf8());
    if (isFontService(request.url) && Session::instance()->isSignedIn())
        result.setRawHeader("Cookie", Session::instance()->cookie().toUtf8());

    // Credentials must not follow a redirect to somebody else.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        result.rawHeader("Cookie").isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                             : QNetworkRequest::SameOriginRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setTransferTimeout(silenceOf());
    return result;
}

} // namespace

void abortReply(QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    reply->abort();
    // An error that the network thread has posted already would be the reply's second, which Qt warns of.
    QCoreApplication::removePostedEvents(reply, QEvent::MetaCall);
}

std::optional<QByteArray> readWithin(QNetworkReply *reply, qint64 maxBytes, qint64 &received)
{
    if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
        return std::nullopt;
    // Never more than has arrived, whatever the reply announces.
    const qint64 size = qMin(reply->bytesAvailable(), maxBytes - received + 1);
    QByteArray bytes = reply->read(qMax<qint64>(size, 0));
    received += bytes.size();
    if (received > maxBytes)
        return std::nullopt;
    return bytes;
}

HttpCall::HttpCall(const Request &request, QObject *parent)
    : QObject(parent)
    , m_sink(request.sink)
    , m_maxBytes(request.maxBytes > 0 ? request.maxBytes
                 : request.sink       ? kMaxFileBytes
                                      : kMaxKeptBytes)
{
    m_failure.url = request.url.toString();
    if (request.url.scheme() == "http" || request.url.scheme() == "https") {
        send(request);
        return;
    }
    // Without a running font service its addresses are bare paths.
    const bool offline = request.url.isRelative();
    QTimer::singleShot(0, this, [this, offline] {
        if (offline)
            fail(DownloadFailInfo::NetworkError, "the address names no server");
        else
            fail(DownloadFailInfo::BadRequest, "only http and https are allowed");
    });
}

HttpCall::~HttpCall()
{
    dropReply();
}

HttpCall::Request HttpCall::get(const QString &path, const QVariantMap &query)
{
    QStringList items;
    for (auto item = query.begin(); item != query.end(); ++item)
        items << item.key() + '=' + QUrl::toPercentEncoding(item->toString());
    Request request;
    request.url = QUrl(profile::serviceUrl() + path);
    if (!items.isEmpty())
        request.url.setQuery(items.join('&'));
    return request;
}

HttpCall::Request HttpCall::post(const QString &path, const QJsonObject &body)
{
    Request request = get(path);
    request.verb = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

QJsonValue HttpCall::dataOf(const QByteArray &reply)
{
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    return object["result"] == "ok" ? object["data"] : QJsonValue(QJsonValue::Undefined);
}

void HttpCall::send(const Request &request)
{
    const QNetworkRequest networkRequest = toNetworkRequest(request);
    m_silenceMs = networkRequest.transferTimeout();
    // A question is asked over plain HTTP only; the manager encrypts.
    if (request.url.scheme() == "http") {
        m_question = new Question(m_maxBytes, m_sink);
        connect(m_question, &Question::answered, this, [this](const Question::Answer &answer) {
            if (answer.tooLarge)
                fail(DownloadFailInfo::BadFile,
                     QString("the reply is larger than %1 bytes").arg(answer.bound));
            else
                onAnswered(answer.status, answer.error, answer.errorString, answer.body);
        });
        connect(m_question, &Question::arrived, this, &HttpCall::writePiece);
        m_question->ask(networkRequest, request.verb, request.body);
        m_asking = true;
    } else {
        QNetworkAccessManager *manager = managerOf(request.lane);
        m_reply = request.verb == "GET"
                      ? manager->get(networkRequest)
                      : manager->sendCustomRequest(networkRequest, request.verb, request.body);

        // Without a bound the reply would gather all that the network brings faster than it is taken.
        m_reply->setReadBufferSize(kReadBufferBytes);
        // The head alone may announce too much.
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpCall::takeArrivedBytes);
        connect(m_reply, &QNetworkReply::readyRead, this, &HttpCall::takeArrivedBytes);
        connect(m_reply, &QNetworkReply::finished, this, &HttpCall::onFinished);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (total > 0 && status / 100 == 2)
                emit progressed(int(100 * received / total));
        });
    }
    QTimer::singleShot(timeoutOf(request), this,
                       [this] { fail(DownloadFailInfo::Timeout, "the request timed out"); });
}

// A font of megabytes is gathered while it travels, and not afterwards. A reply that passes its bound is
// stopped before it can fill the memory or the disk.
void HttpCall::takeArrivedBytes()
{
    if (!m_reply->isOpen())
        return;
    const std::optional<QByteArray> bytes = readWithin(m_reply, m_maxBytes, m_received);
    if (!bytes)
        return fail(DownloadFailInfo::BadFile, QString("the reply is larger than %1 bytes").arg(m_maxBytes));

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_sink && status / 100 == 2) {
        if (m_sink->write(*bytes) != bytes->size())
            fail(DownloadFailInfo::BadFile, "the file cannot be written");
        return;
    }
    m_body += *bytes;
}

void HttpCall::writePiece(const QByteArray &piece, qint64 announced)
{
    if (m_answered)
        return;
    if (m_sink->write(piece) != piece.size())
        return fail(DownloadFailInfo::BadFile, "the file cannot be written");
    m_received += piece.size();
    if (announced > 0)
        emit progressed(int(100 * m_received / announced));
    Question::taken(m_question, piece.size());
}

void HttpCall::onFinished()
{
    takeArrivedBytes();
    if (m_answered)
        return;
    onAnswered(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), m_reply->error(),
               m_reply->errorString(), std::exchange(m_body, {}));
}

void HttpCall::onAnswered(int status, int error, const QString &errorString, const QByteArray &body)
{
    if (m_answered)
        return;
    // Only the bound on silence cancels a reply that is still listened to.
    if (error == QNetworkReply::OperationCanceledError) {
        fail(DownloadFailInfo::NetworkError, QString("nothing arrived for %1 ms").arg(m_silenceMs));
        return;
    }
    if (error != QNetworkReply::NoError || status / 100 != 2) {
        const bool refused = status >= 300;
        m_failure.httpStatusCode = status;
        m_failure.content = refused ? body : QByteArray();
        fail(refused ? DownloadFailInfo::HttpError : DownloadFailInfo::NetworkError, errorString);
        return;
    }
    m_answered = true;
    dropReply();
    deleteLater();
    emit succeeded(body);
}

void HttpCall::fail(int code, const QString &description)
{
    if (std::exchange(m_answered, true))
        return;
    DownloadFailInfo info = m_failure;
    info.errorCode = code;
    info.description = info.errorMsg = description;
    dropReply();
    deleteLater();
    emit failed(info);
}

void HttpCall::dropReply()
{
    // An answer that is on its way meanwhile finds the call answered.
    if (std::exchange(m_asking, false))
        Question::withdraw(m_question);
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    abortReply(m_reply);
    m_reply->deleteLater();
    m_reply = nullptr;
}

} // namespace standin
