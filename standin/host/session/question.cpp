#include "host/session/question.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace standin {
namespace {

// The network's thread, and an object in it that holds the questions; both end with the application.
class QuestionThread
{
public:
    static QuestionThread &instance()
    {
        static QuestionThread *line = [] {
            auto *made = new QuestionThread;
            qAddPostRoutine([] { line->stop(); });
            return made;
        }();
        return *line;
    }

    QObject *context() const { return m_context; }

private:
    QuestionThread()
    {
        m_thread.setObjectName("Questions");
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }

    // The questions must go in their own thread, with their connections, before the application signs off.
    void stop()
    {
        if (!m_thread.isRunning())
            return;
        QMetaObject::invokeMethod(
            m_context, [context = m_context] { delete context; }, Qt::BlockingQueuedConnection);
        m_context = nullptr;
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    QObject *m_context = nullptr;
};

QByteArray headOf(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    const QUrl url = request.url();
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray head = verb + ' ' + target + " HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() >= 0)
        head += ':' + QByteArray::number(url.port());
    head += "\r\n";
    for (const QByteArray &name : request.rawHeaderList()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0
            && name.compare("Connection", Qt::CaseInsensitive) != 0)
            head += name + ": " + request.rawHeader(name) + "\r\n";
    }
    // A connection of one question, so that none is left for the server to keep.
    return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
}

// As Qt's network manager tells a refusal, so that a question fails as any other reply does.
QNetworkReply::NetworkError errorOf(int status)
{
    static const QHash<int, QNetworkReply::NetworkError> errors = {
        {401, QNetworkReply::AuthenticationRequiredError},
        {403, QNetworkReply::ContentAccessDenied},
        {404, QNetworkReply::ContentNotFoundError},
        {405, QNetworkReply::ContentOperationNotPermittedError},
        {407, QNetworkReply::ProxyAuthenticationRequiredError},
        {409, QNetworkReply::ContentConflictError},
        {410, QNetworkReply::ContentGoneError},
        {418, QNetworkReply::ProtocolInvalidOperationError},
        {500, QNetworkReply::InternalServerError},
        {501, QNetworkReply::OperationNotImplementedError},
        {503, QNetworkReply::ServiceUnavailableError},
    };
    if (status < 400)
        return QNetworkReply::NoError;
    return errors.value(status, status < 500 ? QNetworkReply::UnknownContentError
                                             : QNetworkReply::UnknownServerError);
}

QNetworkReply::NetworkError errorOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

Question::Question(qint64 maxBytes) : m_maxBytes(maxBytes)
{
    static const int registered = qRegisterMetaType<Answer>();
    Q_UNUSED(registered)
}

Question::~Question() = default;

void Question::ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    QObject *context = QuestionThread::instance().context();
    if (!context) {
        m_answer.error = QNetworkReply::UnknownNetworkError;
        m_answer.errorString = "the application is ending";
        QMetaObject::invokeMethod(this, &Question::end, Qt::QueuedConnection);
        return;
    }
    moveToThread(context->thread());
    QMetaObject::invokeMethod(context,
                              [this, context, request, verb, body] { start(context, request, verb, body); });
}

void Question::withdraw(const QPointer<Question> &question)
{
    QObject *context = QuestionThread::instance().context();
    if (!context)
        context = question;
    QMetaObject::invokeMethod(context, [question] {
        if (question && !question->m_ended)
            question->stop();
    });
}

void Question::start(QObject *context, const QNetworkRequest &request, const QByteArray &verb,
                     const QByteArray &body)
{
    // Deleted with the context when the application ends first.
    setParent(context);
    m_address = request.url().toString(QUrl::RemoveUserInfo);
    m_socket = new QTcpSocket(this);
    m_silence = new QTimer(this);
    m_silence->setSingleShot(true);
    const int silenceMs = request.transferTimeout();
    connect(m_silence, &QTimer::timeout, this,
            [this] { fail(QNetworkReply::OperationCanceledError, "Operation canceled"); });
    connect(m_socket, &QTcpSocket::connected, this, [this, request, verb, body] {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket->write(headOf(request, verb, body) + body);
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this, silenceMs] {
        if (silenceMs > 0)
            m_silence->start(silenceMs);
        takeArrivedBytes();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &Question::onClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return onClosed();
        fail(errorOf(error), m_socket->errorString());
    });
    if (silenceMs > 0)
        m_silence->start(silenceMs);
    const QUrl url = request.url();
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

void Question::takeArrivedBytes()
{
    if (m_ended)
        return;
    m_arrived += m_socket->readAll();
    if (m_stage == Stage::Head && !readHead())
        return;
    if (m_stage == Stage::Body || m_stage == Stage::UntilClosed) {
        const QByteArray bytes = m_stage == Stage::Body ? m_arrived.left(int(m_left)) : m_arrived;
        m_arrived.remove(0, bytes.size());
        m_left -= bytes.size();
        if (!keep(bytes))
            return;
        if (m_stage == Stage::Body && m_left == 0)
            end();
        return;
    }
    if (readChunks())
        end();
}

// Moves on to the body once the head is whole.
bool Question::readHead()
{
    const int headEnd = m_arrived.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (m_arrived.size() > 64 << 10)
            fail(QNetworkReply::ProtocolFailure, "the reply's head is too long");
        return false;
    }
    const QList<QByteArray> lines = m_arrived.left(headEnd).split('\n');
    m_arrived.remove(0, headEnd + 4);
    const QList<QByteArray> statusLine = lines.first().simplified().split(' ');
    bool isNumber = false;
    m_answer.status = statusLine.value(1).toInt(&isNumber);
    if (!statusLine.first().startsWith("HTTP/1.") || !isNumber) {
        fail(QNetworkReply::ProtocolFailure, "the reply is no HTTP");
        return false;
    }

    qint64 announced = -1;
    bool chunked = false;
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            announced = value.toLongLong();
        else if (name == "transfer-encoding")
            chunked = value.toLower().contains("chunked");
    }
    if (announced > m_maxBytes) {
        m_answer.tooLarge = true;
        end();
        return false;
    }
    const int status = m_answer.status;
    m_answer.error = errorOf(status);
    if (m_answer.error != QNetworkReply::NoError)
        m_answer.errorString = QString("Error transferring %1 - server replied: %2")
                                   .arg(m_address, QString::fromLatin1(statusLine.mid(2).join(' ')));
    const bool bodiless = status / 100 == 1 || status == 204 || status == 304;
    m_left = bodiless ? 0 : announced;
    m_stage = chunked && !bodiless ? Stage::ChunkSize : m_left >= 0 ? Stage::Body : Stage::UntilClosed;
    if (m_stage == Stage::Body && m_left == 0) {
        end();
        return false;
    }
    return true;
}

// Whether the last chunk has come.
bool Question::readChunks()
{
    while (!m_ended) {
        if (m_stage == Stage::ChunkData) {
            const QByteArray bytes = m_arrived.left(int(qMin<qint64>(m_left, m_arrived.size())));
            m_arrived.remove(0, bytes.size());
            m_left -= bytes.size();
            if (!keep(bytes) || m_left > 0)
                return false;
            m_stage = Stage::ChunkEnd;
        }
        const int lineEnd = m_arrived.indexOf("\r\n");
        if (lineEnd < 0)
            return false;
        const QByteArray line = m_arrived.left(lineEnd);
        m_arrived.remove(0, lineEnd + 2);
        if (m_stage == Stage::ChunkEnd) {
            m_stage = Stage::ChunkSize;
            continue;
        }
        bool isNumber = false;
        m_left = line.split(';').first().trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || m_left < 0) {
            fail(QNetworkReply::ProtocolFailure, "the reply's chunks are broken");
            return false;
        }
        if (m_left == 0)
            return true;
        m_stage = Stage::ChunkData;
    }
    return false;
}

bool Question::keep(const QByteArray &bytes)
{
    if (m_answer.body.size() + qint64(bytes.size()) > m_maxBytes) {
        m_answer.tooLarge = true;
        m_answer.body.clear();
        end();
        return false;
    }
    m_answer.body += bytes;
    return true;
}

void Question::onClosed()
{
    if (m_ended)
        return;
    takeArrivedBytes();
    if (m_ended)
        return;
    if (m_stage == Stage::UntilClosed)
        return end();
    fail(QNetworkReply::RemoteHostClosedError, "Connection closed");
}

void Question::fail(QNetworkReply::NetworkError error, const QString &errorString)
{
    if (m_ended)
        return;
    m_answer.error = error;
    m_answer.errorString = errorString;
    m_answer.body.clear();
    end();
}

void Question::end()
{
    stop();
    emit answered(m_answer);
}

void Question::stop()
{
    m_ended = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (m_silence)
        m_silence->stop();
    deleteLater();
}

} // namespace standin
