/*
 * Asks a plain HTTP/1.1 request over a TCP socket of its own in one shared network thread, and
 * reads the reply as it arrives. ask() moves the question into that thread, where start()
 * connects; arriving bytes then go through takeArrivedBytes() to the head's reader and on to that
 * of a plain or chunked body. The body is gathered in the answer or handed over in pieces, whose
 * receiver must report them with taken(), or reading pauses. An ending through end() emits
 * answered(), while withdraw() stops the question silently; both delete it. Once started, its
 * state is touched in the network thread alone.
 */
#include "host/session/question.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <limits>
#include <optional>

namespace standin {
namespace {

// Bounds the status line and the headers together, their line ends included.
constexpr int kMaxHeadBytes = 64 << 10;
// A chunk's size and its extensions.
constexpr int kMaxChunkLineBytes = 4 << 10;
// What the socket takes in for a turn; the rest waits in the system, which holds the server back.
constexpr qint64 kReadBytes = 256 << 10;
// Of a body handed over in pieces, what may be on its way to the thread that asked.
constexpr qint64 kMostOnTheirWay = 4 << 20;
// A refusal is kept whole for its words, which take a few lines.
constexpr qint64 kMaxRefusalBytes = 1 << 20;
constexpr qint64 kPastEveryBound = std::numeric_limits<qint64>::max();

// The value of one digit in the base, or -1. A character that is no digit at all counts as `base`
// itself, so the last check turns it away together with digits too high for the base, such as 'a'
// in base 10.
int digitOf(char c, int base)
{
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : base;
    return digit < base ? digit : -1;
}

// The number that the digits spell, and kPastEveryBound for one past what 64 bits hold; nothing when
// they are not digits alone. Qt's own reading takes a sign, a prefix and spaces, and gives 0 for a number
// that it cannot hold.
std::optional<qint64> numberOf(const QByteArray &digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = digitOf(c, base);
        if (digit < 0)
            return std::nullopt;
        // Compares before multiplying, since signed overflow is undefined. In base 10,
        // 922337203685477580 followed by 7 still fits exactly, while followed by 8 it exceeds (max
        // - 8) / 10 and becomes kPastEveryBound. Further digits keep it there, so a huge length is
        // refused as too large and not as broken.
        value = value > (kPastEveryBound - digit) / base ? kPastEveryBound : value * base + digit;
    }
    return value;
}

// The network's thread, and an object in it that holds the questions; both end with the application.
class QuestionThread
{
public:
    // Made at the first question and stopped by a post routine. From then on context() is null,
    // which callers must check.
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
        // The context has no parent, as an object with one cannot be moved to another thread.
        // Calls posted to it before the thread's loop runs wait there.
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
        // Sockets and timers must be deleted in the thread they live in. The blocking call returns
        // once that is done, and would deadlock if made from the network thread itself.
        QMetaObject::invokeMethod(
            m_context, [context = m_context] { delete context; }, Qt::BlockingQueuedConnection);
        m_context = nullptr;
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    QObject *m_context = nullptr;
};

// The request's head up to its empty line; the caller appends the body. An empty path becomes "/",
// and the port is named just when the address has one, as in "Host: name:8080".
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
        // These two are written below from what is really sent; a second, differing one would
        // leave the request ambiguous.
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0
            && name.compare("Connection", Qt::CaseInsensitive) != 0)
            head += name + ": " + request.rawHeader(name) + "\r\n";
    }
    // A POST without a body still says "Content-Length: 0", so that the server does not wait for
    // one.
    if (!body.isEmpty() || verb != "GET")
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // A connection of one question, so that none is left for the server to keep.
    return head + "Connection: close\r\n\r\n";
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
    // Redirects count as no error here: a 302 passes with its status, and HttpCall::onAnswered()
    // fails it for not being 2xx.
    if (status < 400)
        return QNetworkReply::NoError;
    // Codes missing from the table fall back by class: 422 is an unknown content error, 502 an
    // unknown server error.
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

Question::Question(qint64 maxBytes, bool streams) : m_maxBytes(maxBytes), m_streams(streams)
{
    // A queued signal can carry an Answer to another thread only once its type is registered.
    static const int registered = qRegisterMetaType<Answer>();
    Q_UNUSED(registered)
}

Question::~Question() = default;

void Question::ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    // Without a context the thread has ended, so the failure is queued here and does not reach the
    // caller from inside ask().
    QObject *context = QuestionThread::instance().context();
    if (!context) {
        m_answer.error = QNetworkReply::UnknownNetworkError;
        m_answer.errorString = "the application is ending";
        QMetaObject::invokeMethod(this, &Question::end, Qt::QueuedConnection);
        return;
    }
    // The question must have no parent and be in the calling thread for this to work. After it,
    // the caller must leave the members alone and use withdraw() and taken().
    moveToThread(context->thread());
    QMetaObject::invokeMethod(context,
                              [this, context, request, verb, body] { start(context, request, verb, body); });
}

void Question::withdraw(const QPointer<Question> &question)
{
    QObject *context = QuestionThread::instance().context();
    if (!context)
        context = question;
    // Posted to the same object as start(), so it cannot overtake it. The pointer is checked in
    // the thread where a started question is deleted, so it cannot vanish between check and use.
    QMetaObject::invokeMethod(context, [question] {
        if (question && !question->m_ended)
            question->stop();
    });
}

// Gives back room for `bytes` of streamed body. Nothing happens when the question has ended or its
// thread is gone.
void Question::taken(const QPointer<Question> &question, qint64 bytes)
{
    if (QObject *context = QuestionThread::instance().context())
        QMetaObject::invokeMethod(context, [question, bytes] {
            if (question && !question->m_ended)
                question->onTaken(bytes);
        });
}

void Question::start(QObject *context, const QNetworkRequest &request, const QByteArray &verb,
                     const QByteArray &body)
{
    // Deleted with the context when the application ends first.
    setParent(context);
    m_address = request.url().toString(QUrl::RemoveUserInfo);
    // Made here and not in the constructor, because a socket and a timer have to belong to the
    // thread that runs them.
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kReadBytes);
    m_silence = new QTimer(this);
    m_silence->setSingleShot(true);
    m_silenceMs = request.transferTimeout();
    // HttpCall::onAnswered() recognises this very error as silence and words the failure itself.
    connect(m_silence, &QTimer::timeout, this,
            [this] { fail(QNetworkReply::OperationCanceledError, "Operation canceled"); });
    connect(m_socket, &QTcpSocket::connected, this, [this, request, verb, body] {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket->write(headOf(request, verb, body) + body);
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        if (m_silenceMs > 0)
            m_silence->start(m_silenceMs);
        takeArrivedBytes();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &Question::onClosed);
    // The peer's closing may be the regular end of a body without a length, so onClosed() decides.
    // The socket may report it twice, here and by disconnected(), which onClosed() bears.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return onClosed();
        fail(errorOf(error), m_socket->errorString());
    });
    // Runs from before the connection, so that looking up the host, connecting and waiting for the
    // first bytes share one span.
    if (m_silenceMs > 0)
        m_silence->start(m_silenceMs);
    const QUrl url = request.url();
    m_socket->connectToHost(url.host(), quint16(url.port(80)));
}

void Question::takeArrivedBytes()
{
    if (m_ended)
        return;
    // The rest waits in the socket, and then in the system, which holds the server back.
    if (isPaused())
        return m_silence->stop();
    // m_read and m_scanned are positions in m_arrived. The readers only advance them, and the used
    // part is cut off once at the end of the turn.
    m_arrived += m_socket->readAll();
    if (readHead()) {
        if (m_stage == Stage::Body || m_stage == Stage::UntilClosed)
            readBody();
        else if (readChunks())
            end();
    }
    // All that is left is the start of a line or of the head, which is bounded.
    m_arrived.remove(0, m_read);
    // Positions move with the cut: with 10 bytes read and 14 scanned, 4 remain scanned.
    m_scanned = qMax(0, m_scanned - m_read);
    m_read = 0;
}

// Takes the next line without its CRLF. m_scanned remembers how far the search has come, so that a
// line arriving in small pieces is not searched from its start again: after 11 bytes without an
// end, the next search begins at the eleventh.
Question::Line Question::takeLine(QByteArray &line, int maxLength)
{
    const int lineEnd = m_arrived.indexOf("\r\n", qMax(m_read, m_scanned));
    if (lineEnd < 0) {
        // The last byte may be the CR of the line's end.
        m_scanned = qMax(m_read, m_arrived.size() - 1);
        // With a maxLength of 0, one byte is still Partial, as it may be a CR, but two that are no
        // CRLF are TooLong.
        return m_scanned - m_read > maxLength ? Line::TooLong : Line::Partial;
    }
    if (lineEnd - m_read > maxLength)
        return Line::TooLong;
    line = m_arrived.mid(m_read, lineEnd - m_read);
    m_read = m_scanned = lineEnd + 2;
    return Line::Whole;
}

// True once the head is behind and a body is still to be read, also on later turns; false while
// the head is incomplete or when the question has ended.
bool Question::readHead()
{
    QByteArray line;
    while (!m_ended && (m_stage == Stage::Status || m_stage == Stage::Headers)) {
        const Line taken = takeLine(line, kMaxHeadBytes - m_headBytes);
        if (taken == Line::TooLong)
            fail(QNetworkReply::ProtocolFailure, "the reply's head is too long");
        if (taken != Line::Whole)
            return false;
        m_headBytes += line.size() + 2;
        if (m_stage == Stage::Status)
            readStatus(line);
        else if (line.isEmpty())
            startBody();
        else
            readHeader(line);
    }
    return !m_ended;
}

void Question::readStatus(const QByteArray &line)
{
    // "HTTP/1.1 404 Not Found" gives status 404 and the text "Not Found". A missing second word
    // reads as empty and so fails as no number.
    const QList<QByteArray> words = line.simplified().split(' ');
    bool isNumber = false;
    m_answer.status = words.value(1).toInt(&isNumber);
    if (!words.first().startsWith("HTTP/1.") || !isNumber)
        return fail(QNetworkReply::ProtocolFailure, "the reply is no HTTP");
    m_statusText = words.mid(2).join(' ');
    m_stage = Stage::Headers;
}

void Question::readHeader(const QByteArray &line)
{
    const int colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "transfer-encoding") {
        m_chunked = value.toLower().contains("chunked");
    } else if (name == "content-length") {
        const std::optional<qint64> length = numberOf(value, 10);
        // Two lengths that differ leave the body's end unknown.
        if (!length || (m_left >= 0 && *length != m_left))
            return fail(QNetworkReply::ProtocolFailure, "the reply's length is broken");
        m_left = *length;
    }
}

void Question::startBody()
{
    const int status = m_answer.status;
    // A refusal must not end up in the sink, so its body is gathered in the answer under a smaller
    // bound.
    if (m_streams && status / 100 != 2) {
        m_streams = false;
        m_maxBytes = qMin(m_maxBytes, kMaxRefusalBytes);
    }
    // A negative m_left means that no length was given, and passes; such a body is bounded as it
    // arrives.
    if (m_left > m_maxBytes)
        return refuseAsTooLarge();
    m_announced = m_left;
    m_answer.error = errorOf(status);
    if (m_answer.error != QNetworkReply::NoError)
        m_answer.errorString = QString("Error transferring %1 - server replied: %2")
                                   .arg(m_address, QString::fromLatin1(m_statusText));
    const bool bodiless = status / 100 == 1 || status == 204 || status == 304;
    if (bodiless)
        m_left = 0;
    // Chunks take precedence over a length, whose place in m_left then goes to the size of the
    // current chunk. With neither, the body lasts until the connection closes.
    m_stage = m_chunked && !bodiless ? Stage::ChunkSize : m_left >= 0 ? Stage::Body : Stage::UntilClosed;
    if (m_stage == Stage::Body && m_left == 0)
        end();
}

void Question::readBody()
{
    const qint64 unread = m_arrived.size() - m_read;
    // Bytes past the announced length are left out: with 100 due and 120 unread, 100 are kept and
    // the question ends.
    const qint64 size = m_stage == Stage::Body ? qMin(m_left, unread) : unread;
    if (!keep(m_arrived.constData() + m_read, size))
        return;
    m_read += int(size);
    if (m_stage == Stage::Body && (m_left -= size) == 0)
        end();
}

// True once the closing chunk has come. "5;x=1", "hello", an empty line and "0" keep five bytes:
// the size line leads to ChunkData, the full data to ChunkEnd, its bare CRLF back to ChunkSize.
// Partial input returns false, and m_stage resumes there next turn.
bool Question::readChunks()
{
    QByteArray line;
    while (!m_ended) {
        if (m_stage == Stage::ChunkData) {
            const qint64 size = qMin<qint64>(m_left, m_arrived.size() - m_read);
            if (!keep(m_arrived.constData() + m_read, size))
                return false;
            m_read += int(size);
            m_left -= size;
            if (m_left > 0)
                return false;
            m_stage = Stage::ChunkEnd;
        }
        // A chunk's data ends with its CRLF at once.
        const Line taken = takeLine(line, m_stage == Stage::ChunkEnd ? 0 : kMaxChunkLineBytes);
        if (taken == Line::Partial)
            return false;
        if (m_stage == Stage::ChunkEnd && taken == Line::Whole) {
            m_stage = Stage::ChunkSize;
            continue;
        }
        const std::optional<qint64> size =
            taken == Line::Whole ? numberOf(line.split(';').first().trimmed(), 16) : std::nullopt;
        if (!size) {
            fail(QNetworkReply::ProtocolFailure, "the reply's chunks are broken");
            return false;
        }
        // What trailers may follow carry nothing that a question reads, and the connection is its own.
        if (*size == 0)
            return true;
        // Subtracting avoids the overflow that adding to a size of kPastEveryBound would bring.
        // With a bound of 100 and 60 kept, 40 passes and 41 is refused before its data arrives.
        if (*size > m_maxBytes - m_bodyBytes) {
            refuseAsTooLarge();
            return false;
        }
        m_left = *size;
        m_stage = Stage::ChunkData;
    }
    return false;
}

bool Question::keep(const char *bytes, qint64 size)
{
    if (m_bodyBytes + size > m_maxBytes) {
        refuseAsTooLarge();
        return false;
    }
    m_bodyBytes += size;
    if (!m_streams) {
        m_answer.body.append(bytes, int(size));
    } else if (size > 0) {
        m_onTheirWay += size;
        // The piece is a copy, because m_arrived is cut while the signal is still queued for the
        // other thread.
        emit arrived(QByteArray(bytes, int(size)), m_announced);
    }
    return true;
}

void Question::refuseAsTooLarge()
{
    m_answer.tooLarge = true;
    // The bound is reported too, since startBody() may have lowered the one the caller gave.
    m_answer.bound = m_maxBytes;
    m_answer.body.clear();
    end();
}

bool Question::isPaused() const
{
    // Checked before a read, so the last read may overshoot the limit. A body gathered in the
    // answer never counts here and never pauses.
    return m_onTheirWay >= kMostOnTheirWay;
}

void Question::onTaken(qint64 bytes)
{
    const bool wasPaused = isPaused();
    m_onTheirWay -= bytes;
    // Only the step from paused to running needs a push: bytes already waiting in the socket may
    // bring no further readyRead.
    if (!wasPaused || isPaused())
        return;
    // The timer was stopped for the pause, which was the receiver's slowness and not the server's
    // silence.
    if (m_silenceMs > 0)
        m_silence->start(m_silenceMs);
    if (m_closed)
        onClosed();
    else
        takeArrivedBytes();
}

void Question::onClosed()
{
    m_closed = true;
    if (m_ended)
        return;
    // The last bytes may still complete the body, which then ends the question as a success.
    takeArrivedBytes();
    // What is left is read once the pieces on their way have been taken.
    if (m_ended || isPaused())
        return;
    // Closing ends a body without length or chunks properly; at any other stage the reply was cut
    // short.
    if (m_stage == Stage::UntilClosed)
        return end();
    fail(QNetworkReply::RemoteHostClosedError, "Connection closed");
}

void Question::fail(QNetworkReply::NetworkError error, const QString &errorString)
{
    if (m_ended)
        return;
    // A status already read stays in the answer, but a partial body is dropped.
    m_answer.error = error;
    m_answer.errorString = errorString;
    m_answer.body.clear();
    end();
}

void Question::end()
{
    // Stopping first marks the question as ended, so that nothing arriving later can answer a
    // second time.
    stop();
    emit answered(m_answer);
}

void Question::stop()
{
    m_ended = true;
    if (m_socket) {
        // abort() can signal the disconnection at once, which must not come back as onClosed().
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (m_silence)
        m_silence->stop();
    // Deletion waits for the event loop, so the readers that led here can still finish with the
    // members.
    deleteLater();
}

} // namespace standin
