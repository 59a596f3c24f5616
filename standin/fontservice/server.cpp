#include "fontservice/server.h"

#include "fontservice/service.h"

#include <QThreadPool>

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace fontservice {
namespace {

using Clock = std::chrono::steady_clock;

constexpr in_addr_t kLoopback = INADDR_LOOPBACK;
// A slow disk or a stalled file holds a worker, and the pages of a few applications ask at once.
constexpr int kWorkers = 96;
constexpr unsigned kEventThreads = 4;
// A connection that sends nothing for so long is closed; one that is being answered is never.
constexpr unsigned kIdleSeconds = 5;
// Every application keeps a few connections open; the rest of the descriptors are for files.
constexpr rlim_t kMostConnections = 16384;
constexpr rlim_t kFilesBesideConnections = 256;
constexpr int kSlicesPerSecond = 50;
constexpr size_t kSliceBlock = 64 * 1024;
constexpr qint64 kReservedAhead = 1 << 20;

// Runs each task at its time, on a thread of its own. Tasks still waiting when it ends are run at once.
class Alarm
{
public:
    Alarm() : m_thread([this] { run(); }) {}

    ~Alarm()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    void at(Clock::time_point when, std::function<void()> task)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.emplace(when, std::move(task));
        }
        m_changed.notify_one();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_tasks.empty() || !m_stopping) {
            if (m_tasks.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const auto first = m_tasks.begin();
            if (!m_stopping && first->first > Clock::now()) {
                m_changed.wait_until(lock, first->first);
                continue;
            }
            const std::function<void()> task = std::move(first->second);
            m_tasks.erase(first);
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

int listeningSocket(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    // A port that a service has just left can be taken again at once; SO_REUSEPORT, which would let two
    // services share one, is never set.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(kLoopback);
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(socket, SOMAXCONN) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

int portOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return -1;
    return ntohs(address.sin_port);
}

unsigned connectionLimit()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t open = files.rlim_cur == RLIM_INFINITY ? kMostConnections : files.rlim_cur;
    return unsigned(std::clamp<rlim_t>(open - std::min(open, kFilesBesideConnections), 16, kMostConnections));
}

MHD_Result addValue(void *values, MHD_ValueKind, const char *name, const char *value, bool lowerCase)
{
    QString key = QString::fromUtf8(name);
    if (lowerCase)
        key = key.toLower();
    (*static_cast<QMap<QString, QString> *>(values))[key] = QString::fromUtf8(value ? value : "");
    return MHD_YES;
}

Request requestOf(MHD_Connection *connection, const char *path, const char *method)
{
    Request request;
    request.method = QString::fromLatin1(method);
    request.path = QString::fromUtf8(path);
    MHD_get_connection_values(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void *values, MHD_ValueKind kind, const char *name, const char *value) {
            return addValue(values, kind, name, value, false);
        },
        &request.query);
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void *values, MHD_ValueKind kind, const char *name, const char *value) {
            return addValue(values, kind, name, value, true);
        },
        &request.headers);
    return request;
}

} // namespace

struct Server::Loop
{
    // One request, from its head to its answer. It lives until the library is done with the request.
    struct Exchange
    {
        Request request;
        qint64 bound = 0;
        bool refused = false;
        bool asked = false;
        // Written by a worker before it lets the connection go on.
        std::optional<Service::Answer> answer;
    };

    // An answer that goes wrong on the way: throttled, cut short, or both.
    struct Transfer
    {
        Loop *loop;
        MHD_Connection *connection;
        QByteArray body;
        std::shared_ptr<const void> owner;
        uint64_t end;
        uint64_t bytesPerSecond;
        std::optional<Clock::time_point> start;
    };

    explicit Loop(Service &service) : service(service) { workers.setMaxThreadCount(kWorkers); }

    static MHD_Result onRequest(void *loop, MHD_Connection *connection, const char *path, const char *method,
                                const char *, const char *upload, size_t *uploadSize, void **state);
    static void onCompleted(void *, MHD_Connection *, void **state, MHD_RequestTerminationCode);
    static void onConnection(void *, MHD_Connection *connection, void **,
                             MHD_ConnectionNotificationCode code);
    static ssize_t readTransfer(void *transfer, uint64_t offset, char *buffer, size_t size);

    MHD_Result ask(MHD_Connection *connection, Exchange &exchange);
    MHD_Result respond(MHD_Connection *connection, const Service::Answer &answer);
    void resumeLater(MHD_Connection *connection, Clock::time_point when);

    Service &service;
    Alarm alarm;
    QThreadPool workers;
    MHD_Daemon *daemon = nullptr;
};

namespace {

MHD_Result queue(MHD_Connection *connection, int status, MHD_Response *response, const QByteArray &type)
{
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, "Cache-Control", "no-store");
    if (!type.isEmpty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type.constData());
    const MHD_Result queued = MHD_queue_response(connection, unsigned(status), response);
    MHD_destroy_response(response);
    return queued;
}

// The bytes of a reply, and what they belong to, such as a font file that the face cache counts as in use,
// kept until the library has sent them.
struct Owned
{
    QByteArray body;
    std::shared_ptr<const void> owner;
};

// The bytes are the reply's own, handed to the library without a copy.
MHD_Response *plainResponse(const Reply &reply)
{
    auto *owned = new Owned{reply.body, reply.owner};
    return MHD_create_response_from_buffer_with_free_callback_cls(
        size_t(owned->body.size()), const_cast<char *>(owned->body.constData()),
        [](void *bytes) { delete static_cast<Owned *>(bytes); }, owned);
}

MHD_Result refuseTooLarge(MHD_Connection *connection)
{
    const Reply reply = Reply::error(413, "too large");
    return queue(connection, reply.status, plainResponse(reply), reply.contentType);
}

} // namespace

MHD_Result Server::Loop::onRequest(void *loop, MHD_Connection *connection, const char *path,
                                   const char *method, const char *, const char *upload, size_t *uploadSize,
                                   void **state)
{
    Loop &self = *static_cast<Loop *>(loop);
    auto *exchange = static_cast<Exchange *>(*state);
    if (!exchange) {
        // The head has come, and nothing of the body has been read yet.
        exchange = new Exchange;
        *state = exchange;
        exchange->request = requestOf(connection, path, method);
        exchange->bound = Service::bodyBound(exchange->request.path);
        const char *length =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const qint64 promised = length ? QByteArray(length).toLongLong() : 0;
        if (promised > exchange->bound || promised < 0) {
            exchange->refused = true;
            return refuseTooLarge(connection);
        }
        // Room for what a body promises is made as it arrives, not on its word.
        exchange->request.body.reserve(int(std::min(promised, kReservedAhead)));
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        const size_t size = std::exchange(*uploadSize, 0);
        if (exchange->refused)
            return MHD_YES;
        // A body in chunks ends its connection as soon as it passes the bound: once a body is being read, the
        // library takes no answer before its end.
        if (exchange->request.body.size() + qint64(size) > exchange->bound)
            return MHD_NO;
        exchange->request.body.append(upload, int(size));
        return MHD_YES;
    }
    if (exchange->refused)
        return MHD_YES;
    if (exchange->answer)
        return self.respond(connection, *exchange->answer);
    return self.ask(connection, *exchange);
}

MHD_Result Server::Loop::respond(MHD_Connection *connection, const Service::Answer &answer)
{
    const Reply &reply = answer.reply;
    const Fault &fault = answer.fault;
    if (reply.body.isEmpty() || (!fault.cutShort && fault.bytesPerSecond <= 0))
        return queue(connection, reply.status, plainResponse(reply), reply.contentType);
    const uint64_t size = uint64_t(reply.body.size());
    auto *transfer = new Transfer{this,
                                  connection,
                                  reply.body,
                                  reply.owner,
                                  fault.cutShort ? size / 2 : size,
                                  uint64_t(std::max(0, fault.bytesPerSecond)),
                                  std::nullopt};
    return queue(connection, reply.status,
                 MHD_create_response_from_callback(size, kSliceBlock, &readTransfer, transfer,
                                                   [](void *done) { delete static_cast<Transfer *>(done); }),
                 reply.contentType);
}

// The connection waits, out of the event loop, while a worker makes the answer.
MHD_Result Server::Loop::ask(MHD_Connection *connection, Exchange &exchange)
{
    if (exchange.asked)
        return MHD_NO;
    exchange.asked = true;
    MHD_suspend_connection(connection);
    workers.start([this, connection, &exchange] {
        exchange.answer = service.answer(std::move(exchange.request));
        const int delayMs = exchange.answer->fault.delayMs;
        if (delayMs > 0)
            resumeLater(connection, Clock::now() + std::chrono::milliseconds(delayMs));
        else
            MHD_resume_connection(connection);
    });
    return MHD_YES;
}

void Server::Loop::resumeLater(MHD_Connection *connection, Clock::time_point when)
{
    alarm.at(when, [connection] { MHD_resume_connection(connection); });
}

ssize_t Server::Loop::readTransfer(void *transfer, uint64_t offset, char *buffer, size_t size)
{
    Transfer &self = *static_cast<Transfer *>(transfer);
    // A cut answer ends with its connection, short of the length that its head promised.
    if (offset >= self.end)
        return MHD_CONTENT_READER_END_WITH_ERROR;
    size = size_t(std::min<uint64_t>(size, self.end - offset));
    if (self.bytesPerSecond > 0) {
        const Clock::time_point now = Clock::now();
        if (!self.start)
            self.start = now;
        size = size_t(std::min<uint64_t>(size, self.bytesPerSecond / kSlicesPerSecond + 1));
        const Clock::time_point due =
            *self.start + std::chrono::microseconds((offset + size) * 1000000 / self.bytesPerSecond);
        if (due > now) {
            MHD_suspend_connection(self.connection);
            self.loop->resumeLater(self.connection, due);
            return 0;
        }
    }
    std::memcpy(buffer, self.body.constData() + offset, size);
    return ssize_t(size);
}

void Server::Loop::onCompleted(void *, MHD_Connection *, void **state, MHD_RequestTerminationCode)
{
    delete static_cast<Exchange *>(*state);
    *state = nullptr;
}

// Small answers go out at once rather than wait for the client's acknowledgement of the last.
void Server::Loop::onConnection(void *, MHD_Connection *connection, void **,
                                MHD_ConnectionNotificationCode code)
{
    if (code != MHD_CONNECTION_NOTIFY_STARTED)
        return;
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const int on = 1;
    if (info)
        setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Server::Server(Service &service) : m_loop(std::make_unique<Loop>(service)) {}

Server::~Server()
{
    if (m_loop->daemon) {
        MHD_quiesce_daemon(m_loop->daemon);
        m_loop->workers.waitForDone();
        MHD_stop_daemon(m_loop->daemon);
    }
    if (m_socket >= 0)
        close(m_socket);
}

int Server::bind(int preferredPort)
{
    if (preferredPort > 0)
        m_socket = listeningSocket(preferredPort);
    if (m_socket < 0)
        m_socket = listeningSocket(0);
    return m_socket < 0 ? -1 : portOf(m_socket);
}

bool Server::start()
{
    constexpr unsigned kFlags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    m_loop->daemon = MHD_start_daemon(
        kFlags, 0, nullptr, nullptr, &Loop::onRequest, m_loop.get(), MHD_OPTION_LISTEN_SOCKET, m_socket,
        MHD_OPTION_THREAD_POOL_SIZE, kEventThreads, MHD_OPTION_CONNECTION_LIMIT, connectionLimit(),
        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_NOTIFY_COMPLETED, &Loop::onCompleted, nullptr,
        MHD_OPTION_NOTIFY_CONNECTION, &Loop::onConnection, nullptr, MHD_OPTION_END);
    return m_loop->daemon != nullptr;
}

} // namespace fontservice
