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
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

namespace fontservice {
namespace {

using Clock = std::chrono::steady_clock;

constexpr in_addr_t kLoopback = INADDR_LOOPBACK;
// A slow disk or a stalled file holds a worker, and the pages of a few applications ask at once.
constexpr int kWorkers = 96;
constexpr unsigned kEventThreads = 4;
// A connection that sends nothing for so long is closed; one that is being answered is never.
constexpr unsigned kIdleSeconds = 5;
// A whole head must come within this time of its connection, or of the last answer on it, however it
// trickles.
constexpr auto kHeadTime = std::chrono::seconds(10);
constexpr auto kHeadWatch = std::chrono::milliseconds(250);
// A body must come at this rate at least, after a start of a few seconds: one that stops coming is ended.
constexpr auto kBodyStartTime = std::chrono::seconds(5);
constexpr qint64 kLeastBodyBytesPerSecond = qint64(1) << 20;
// What every body being received holds together. A body that does not fit beside the others is refused;
// alone, one may have the whole of its road's bound.
constexpr qint64 kBodiesBytes = qint64(64) << 20;
// A body in chunks that passes its bound is read on, unkept, for this long at most, so that the client
// hears the refusal rather than a reset.
constexpr qint64 kDrainedBytes = qint64(16) << 20;
// Every application keeps a few connections open; the rest of the descriptors are for files.
constexpr rlim_t kMostConnections = 16384;
constexpr rlim_t kFilesBesideConnections = 256;
// At this many connections from the limit, the one that has waited longest for its head makes room.
constexpr unsigned kRoomForNewConnections = 8 * kEventThreads;
constexpr int kSlicesPerSecond = 50;
constexpr size_t kSliceBlock = 64 * 1024;
constexpr qint64 kReservedAhead = 1 << 20;

// Runs each task at its time, on a thread of its own. Once it is stopped, tasks still waiting are run at
// once, and so is every task given later, on the caller's thread.
class Alarm
{
public:
    Alarm() : m_thread([this] { run(); }) {}
    ~Alarm() { stop(); }

    void at(Clock::time_point when, std::function<void()> task)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stopping) {
                m_tasks.emplace(when, std::move(task));
                m_changed.notify_one();
                return;
            }
        }
        task();
    }

    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_one();
        if (m_thread.joinable())
            m_thread.join();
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

// What the bodies of the requests being received, waiting or answered hold together.
class BodyBudget
{
public:
    // Takes more for a body that holds `held` already: false when that passes the budget and other bodies
    // hold some of it.
    bool take(qint64 bytes, qint64 held)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_held + bytes > kBodiesBytes && m_held > held)
            return false;
        m_held += bytes;
        return true;
    }

    void give(qint64 bytes)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_held -= bytes;
    }

private:
    std::mutex m_mutex;
    qint64 m_held = 0;
};

// The connections open, and since when each has waited for a whole head. A head that does not come in time
// ends its connection, and so does the one that has waited longest when the connections near their limit.
// A connection is ended by shutting its socket, which its event thread then sees and closes; the library
// tells of the close before it lets the descriptor go, so a descriptor here is never another's.
class Peers
{
public:
    // Connections beyond the limit are refused by the library, so room is made a little before it.
    void setLimit(unsigned limit)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_crowded = limit - std::min(limit / 2, kRoomForNewConnections);
    }

    void opened(MHD_Connection *connection, int socket)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        while (m_peers.size() + 1 - m_ended >= m_crowded && !m_waiting.empty())
            end(m_waiting.begin());
        Peer &peer = m_peers[connection] = {socket, {}};
        waitForHead(peer, connection);
    }

    void closed(MHD_Connection *connection)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto peer = m_peers.find(connection);
        if (peer == m_peers.end())
            return;
        if (peer->second.waitingSince)
            m_waiting.erase({*peer->second.waitingSince, connection});
        if (peer->second.socket < 0)
            --m_ended;
        m_peers.erase(peer);
    }

    void headCame(MHD_Connection *connection)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto peer = m_peers.find(connection);
        if (peer == m_peers.end() || !peer->second.waitingSince)
            return;
        m_waiting.erase({*peer->second.waitingSince, connection});
        peer->second.waitingSince.reset();
    }

    // The connection waits for its next request from now.
    void answered(MHD_Connection *connection)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto peer = m_peers.find(connection);
        if (peer != m_peers.end() && peer->second.socket >= 0 && !peer->second.waitingSince)
            waitForHead(peer->second, connection);
    }

    void endLateHeads(Clock::time_point now)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        while (!m_waiting.empty() && m_waiting.begin()->first + kHeadTime <= now)
            end(m_waiting.begin());
    }

private:
    struct Peer
    {
        // Negative once it has been ended.
        int socket;
        std::optional<Clock::time_point> waitingSince;
    };
    using Waiting = std::set<std::pair<Clock::time_point, MHD_Connection *>>;

    void waitForHead(Peer &peer, MHD_Connection *connection)
    {
        peer.waitingSince = Clock::now();
        m_waiting.insert({*peer.waitingSince, connection});
    }

    void end(Waiting::iterator waiting)
    {
        Peer &peer = m_peers[waiting->second];
        shutdown(peer.socket, SHUT_RDWR);
        peer.socket = -1;
        peer.waitingSince.reset();
        ++m_ended;
        m_waiting.erase(waiting);
    }

    std::mutex m_mutex;
    size_t m_crowded = kMostConnections;
    std::unordered_map<MHD_Connection *, Peer> m_peers;
    Waiting m_waiting;
    // Those shut that the library has not closed yet.
    size_t m_ended = 0;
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

// The length that a head promises: none without one, and the largest number for one past 64 bits, which is
// as much beyond every bound.
std::optional<quint64> promisedLength(MHD_Connection *connection)
{
    const char *length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!length)
        return std::nullopt;
    bool fits = false;
    const quint64 promised = QByteArray(length).trimmed().toULongLong(&fits);
    return fits ? promised : std::numeric_limits<quint64>::max();
}

} // namespace

struct Server::Loop
{
    // One request, from its head to its answer. It lives until the library is done with the request.
    struct Exchange
    {
        explicit Exchange(BodyBudget &budget) : budget(budget) {}
        ~Exchange() { budget.give(held); }

        BodyBudget &budget;
        Request request;
        qint64 bound = 0;
        // Of the budget for bodies.
        qint64 held = 0;
        Clock::time_point started = Clock::now();
        qint64 expected = 0;
        // Past its bound, a body in chunks is read to its end unkept, and then refused.
        qint64 drained = 0;
        bool refused = false;
        bool asked = false;
        // Written by a worker before it lets the connection go on.
        std::optional<Service::Answer> answer;

        bool isLate() const
        {
            const qint64 coming = std::max(expected, qint64(request.body.size()) + drained);
            const auto allowed =
                kBodyStartTime + std::chrono::milliseconds(coming * 1000 / kLeastBodyBytesPerSecond);
            return Clock::now() - started > allowed;
        }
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

    // The workers of a heavy road, so that however many of its requests come, a page's catalogue, a preview
    // or a health check finds a worker free.
    struct HeavyWorkers
    {
        explicit HeavyWorkers(const Service::HeavyRoad &road) : road(road)
        {
            pool.setMaxThreadCount(road.workers);
        }

        const Service::HeavyRoad road;
        QThreadPool pool;
        std::atomic<int> letIn{0};
    };

    explicit Loop(Service &service) : service(service)
    {
        workers.setMaxThreadCount(kWorkers);
        for (const Service::HeavyRoad &road : Service::heavyRoads())
            heavy.push_back(std::make_unique<HeavyWorkers>(road));
        watchHeads();
    }

    static MHD_Result onRequest(void *loop, MHD_Connection *connection, const char *path, const char *method,
                                const char *, const char *upload, size_t *uploadSize, void **state);
    static void onCompleted(void *loop, MHD_Connection *connection, void **state, MHD_RequestTerminationCode);
    static void onConnection(void *loop, MHD_Connection *connection, void **,
                             MHD_ConnectionNotificationCode code);
    static ssize_t readTransfer(void *transfer, uint64_t offset, char *buffer, size_t size);

    MHD_Result begin(MHD_Connection *connection, const char *path, const char *method, void **state);
    MHD_Result receive(Exchange &exchange, const char *upload, size_t size);
    MHD_Result ask(MHD_Connection *connection, Exchange &exchange);
    MHD_Result respond(MHD_Connection *connection, const Service::Answer &answer);
    void resumeLater(MHD_Connection *connection, Clock::time_point when);
    void watchHeads();
    void stop();

    Service &service;
    Alarm alarm;
    Peers peers;
    BodyBudget bodies;
    QThreadPool workers;
    std::vector<std::unique_ptr<HeavyWorkers>> heavy;
    // Once set, no connection is suspended again and no worker is started.
    std::mutex stopMutex;
    std::atomic<bool> stopping{false};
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

MHD_Result refuse(MHD_Connection *connection, int status, const char *message)
{
    const Reply reply = Reply::error(status, message);
    return queue(connection, reply.status, plainResponse(reply), reply.contentType);
}

MHD_Result refuseTooLarge(MHD_Connection *connection)
{
    return refuse(connection, 413, "too large");
}

MHD_Result refuseBusy(MHD_Connection *connection)
{
    return refuse(connection, 503, "busy, try again later");
}

} // namespace

MHD_Result Server::Loop::onRequest(void *loop, MHD_Connection *connection, const char *path,
                                   const char *method, const char *, const char *upload, size_t *uploadSize,
                                   void **state)
{
    Loop &self = *static_cast<Loop *>(loop);
    auto *exchange = static_cast<Exchange *>(*state);
    if (!exchange)
        return self.begin(connection, path, method, state);
    if (*uploadSize > 0)
        return self.receive(*exchange, upload, std::exchange(*uploadSize, 0));
    if (exchange->refused)
        return MHD_YES;
    if (exchange->drained > 0) {
        exchange->refused = true;
        return refuseTooLarge(connection);
    }
    if (exchange->answer) {
        // From here on the response alone keeps what the reply's bytes belong to.
        const Service::Answer answer = *std::exchange(exchange->answer, std::nullopt);
        return self.respond(connection, answer);
    }
    return self.ask(connection, *exchange);
}

// The head has come, and nothing of the body has been read yet: a refusal now is heard before a byte of it.
MHD_Result Server::Loop::begin(MHD_Connection *connection, const char *path, const char *method, void **state)
{
    peers.headCame(connection);
    auto *exchange = new Exchange(bodies);
    *state = exchange;
    exchange->request = requestOf(connection, path, method);
    exchange->bound = Service::bodyBound(exchange->request.path);
    const std::optional<quint64> promised = promisedLength(connection);
    if (promised && *promised > quint64(exchange->bound)) {
        exchange->refused = true;
        return refuseTooLarge(connection);
    }
    exchange->expected = qint64(promised.value_or(0));
    // What a body promises is taken from the budget at once, so that bodies begun and left do not add up.
    if (exchange->expected > 0 && !bodies.take(exchange->expected, 0)) {
        exchange->refused = true;
        return refuseBusy(connection);
    }
    exchange->held = exchange->expected;
    // Room for what a body promises is made as it arrives, not on its word.
    exchange->request.body.reserve(int(std::min(exchange->expected, kReservedAhead)));
    return MHD_YES;
}

// Once a body is being read, the library takes no answer before its end: a body that stops coming, or one
// that cannot be kept, ends its connection.
MHD_Result Server::Loop::receive(Exchange &exchange, const char *upload, size_t size)
{
    if (exchange.isLate())
        return MHD_NO;
    if (exchange.refused)
        return MHD_YES;
    const qint64 kept = exchange.request.body.size();
    if (exchange.drained > 0 || kept + qint64(size) > exchange.bound) {
        // A body in chunks past its bound is read on unkept, for a while, and then refused.
        exchange.request.body = QByteArray();
        bodies.give(std::exchange(exchange.held, 0));
        exchange.drained += qint64(size);
        return exchange.drained <= kDrainedBytes ? MHD_YES : MHD_NO;
    }
    if (kept + qint64(size) > exchange.held) {
        const qint64 more = std::max(kReservedAhead, kept + qint64(size) - exchange.held);
        if (!bodies.take(more, exchange.held))
            return MHD_NO;
        exchange.held += more;
    }
    exchange.request.body.append(upload, int(size));
    return MHD_YES;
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

// The connection waits, out of the event threads, while a worker makes the answer.
MHD_Result Server::Loop::ask(MHD_Connection *connection, Exchange &exchange)
{
    if (exchange.asked)
        return MHD_NO;
    exchange.asked = true;
    // The body counts against the budget until its request is done, also while it waits for a worker.
    const int road = service.heavyRoadOf(exchange.request);
    HeavyWorkers *const heavyWorkers = road < 0 ? nullptr : heavy[size_t(road)].get();
    const std::lock_guard<std::mutex> lock(stopMutex);
    if (stopping)
        return refuseBusy(connection);
    if (heavyWorkers && ++heavyWorkers->letIn > heavyWorkers->road.workers + heavyWorkers->road.waiting) {
        --heavyWorkers->letIn;
        return refuseBusy(connection);
    }
    MHD_suspend_connection(connection);
    (heavyWorkers ? heavyWorkers->pool : workers).start([this, connection, &exchange, heavyWorkers] {
        exchange.answer = service.answer(std::move(exchange.request));
        if (heavyWorkers)
            --heavyWorkers->letIn;
        const Fault &fault = exchange.answer->fault;
        if (fault.held)
            service.heldAnswers().hold(fault, [connection] { MHD_resume_connection(connection); });
        else if (fault.delayMs > 0)
            resumeLater(connection, Clock::now() + std::chrono::milliseconds(fault.delayMs));
        else
            MHD_resume_connection(connection);
    });
    return MHD_YES;
}

void Server::Loop::resumeLater(MHD_Connection *connection, Clock::time_point when)
{
    alarm.at(when, [connection] { MHD_resume_connection(connection); });
}

void Server::Loop::watchHeads()
{
    if (stopping)
        return;
    peers.endLateHeads(Clock::now());
    alarm.at(Clock::now() + kHeadWatch, [this] { watchHeads(); });
}

ssize_t Server::Loop::readTransfer(void *transfer, uint64_t offset, char *buffer, size_t size)
{
    Transfer &self = *static_cast<Transfer *>(transfer);
    // A cut answer ends with its connection, short of the length that its head promised; so does a
    // throttled one when the server stops.
    if (offset >= self.end || (self.bytesPerSecond > 0 && self.loop->stopping))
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

void Server::Loop::onCompleted(void *loop, MHD_Connection *connection, void **state,
                               MHD_RequestTerminationCode code)
{
    delete static_cast<Exchange *>(*state);
    *state = nullptr;
    if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK)
        static_cast<Loop *>(loop)->peers.answered(connection);
}

// Small answers go out at once rather than wait for the client's acknowledgement of the last.
void Server::Loop::onConnection(void *loop, MHD_Connection *connection, void **,
                                MHD_ConnectionNotificationCode code)
{
    Peers &peers = static_cast<Loop *>(loop)->peers;
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        peers.closed(connection);
        return;
    }
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info)
        return;
    const int on = 1;
    setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peers.opened(connection, info->connect_fd);
}

// Every connection is let go of in the library's own time: a suspended one may not outlive its daemon, so
// the workers finish, held answers and what waits on the alarm are resumed at once, and throttled answers
// end.
void Server::Loop::stop()
{
    {
        const std::lock_guard<std::mutex> lock(stopMutex);
        stopping = true;
    }
    // New requests are refused from now on; the listening socket stays with the library, which cannot take
    // it out of its threads' sets once a thread has reached its share of the connections.
    workers.waitForDone();
    for (const std::unique_ptr<HeavyWorkers> &road : heavy)
        road->pool.waitForDone();
    service.heldAnswers().releaseAll();
    alarm.stop();
    if (daemon)
        MHD_stop_daemon(daemon);
    daemon = nullptr;
}

Server::Server(Service &service) : m_loop(std::make_unique<Loop>(service)) {}

Server::~Server()
{
    m_loop->stop();
    // A daemon that has started closes the socket itself.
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
    const unsigned limit = connectionLimit();
    m_loop->peers.setLimit(limit);
    m_loop->daemon = MHD_start_daemon(
        kFlags, 0, nullptr, nullptr, &Loop::onRequest, m_loop.get(), MHD_OPTION_LISTEN_SOCKET, m_socket,
        MHD_OPTION_THREAD_POOL_SIZE, kEventThreads, MHD_OPTION_CONNECTION_LIMIT, limit,
        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_NOTIFY_COMPLETED, &Loop::onCompleted,
        m_loop.get(), MHD_OPTION_NOTIFY_CONNECTION, &Loop::onConnection, m_loop.get(), MHD_OPTION_END);
    if (!m_loop->daemon)
        return false;
    m_socket = -1;
    return true;
}

} // namespace fontservice
