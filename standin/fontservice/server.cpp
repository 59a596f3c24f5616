#include "fontservice/server.h"

#include "fontservice/service.h"

#include <QThread>

#include <httplib.h>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace fontservice {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// An idle or delayed connection holds a thread, and every application keeps several open.
constexpr int kThreads = 96;
constexpr int kSlicesPerSecond = 50;
// A larger body is sent from the reply's own bytes, which a font file shares with the face cache, rather than
// copied into the library's response.
constexpr int kCopiedBodyBytes = 64 * 1024;

Request toRequest(const httplib::Request &http)
{
    Request request;
    request.method = QString::fromStdString(http.method);
    request.path = QString::fromStdString(http.path);
    request.body = QByteArray::fromStdString(http.body);
    for (const auto &[name, value] : http.params)
        request.query[QString::fromStdString(name)] = QString::fromStdString(value);
    for (const auto &[name, value] : http.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    return request;
}

httplib::ContentProvider transfer(const Reply &reply, const Fault &fault)
{
    const QByteArray body = reply.body;
    const std::shared_ptr<const void> owner = reply.owner;
    const size_t end = fault.cutShort ? body.size() / 2 : body.size();
    const size_t rate = fault.bytesPerSecond;
    const auto start = std::chrono::steady_clock::now();
    // The owner lives as long as the transfer.
    return [body, owner, end, rate, start](size_t offset, size_t, httplib::DataSink &sink) {
        if (offset >= end)
            return false;
        size_t size = end - offset;
        if (rate) {
            size = std::min(size, rate / kSlicesPerSecond + 1);
            std::this_thread::sleep_until(start
                                          + std::chrono::microseconds((offset + size) * 1000000 / rate));
        }
        return sink.write(body.constData() + offset, size);
    };
}

void send(const Service::Answer &answer, httplib::Response &response)
{
    const auto &[reply, fault] = answer;
    QThread::msleep(fault.delayMs);
    response.status = reply.status;
    response.set_header("Cache-Control", "no-store");
    const char *type = reply.contentType.constData();
    const bool isLarge = reply.body.size() > kCopiedBodyBytes;
    if (!reply.body.isEmpty() && (fault.cutShort || fault.bytesPerSecond > 0 || isLarge))
        response.set_content_provider(reply.body.size(), type, transfer(reply, fault));
    else
        response.set_content(reply.body.constData(), reply.body.size(), type);
}

// Whether a socket is the server's end of the connection that carried a request.
bool carries(int socket, const httplib::Request &request)
{
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t localSize = sizeof local;
    socklen_t peerSize = sizeof peer;
    return getsockname(socket, reinterpret_cast<sockaddr *>(&local), &localSize) == 0
           && local.sin_family == AF_INET && ntohs(local.sin_port) == request.local_port
           && getpeername(socket, reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0
           && ntohs(peer.sin_port) == request.remote_port;
}

// The library shows a request's handlers no socket. A thread serves one connection at a time, all its
// requests, so the socket that it found last is tried first.
int socketOf(const httplib::Request &request)
{
    thread_local int last = -1;
    if (last >= 0 && carries(last, request))
        return last;
    last = -1;
    if (DIR *open = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(open)) {
            const int socket = std::atoi(entry->d_name);
            if (socket > 2 && socket != dirfd(open) && carries(socket, request)) {
                last = socket;
                break;
            }
        }
        closedir(open);
    }
    return last;
}

// A client that writes a request's head and its body apart with Nagle's algorithm on, as Qt's network
// manager does, holds the body back until the head is acknowledged. On a kept-alive connection the kernel
// delays that acknowledgement by 40 ms or more, to send it with an answer that cannot come before the body;
// so the head is acknowledged as soon as it is read.
void acknowledgeTheHead(const httplib::Request &request)
{
    const std::string length = request.get_header_value("Content-Length");
    if (length.empty() || length == "0")
        return;
    const int socket = socketOf(request);
    const int on = 1;
    if (socket >= 0)
        setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

} // namespace

Server::Server(Service &service) : m_http(std::make_unique<httplib::Server>())
{
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(1000);
    // The library's default would let two services share one port.
    m_http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // A request without a body need not say its length, such as a bare POST; the library would refuse it
    // before its handlers see it, so it is answered here, before the body would be read.
    m_http->set_pre_routing_handler([&service](const httplib::Request &request, httplib::Response &response) {
        acknowledgeTheHead(request);
        const bool hasNoBody =
            !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding");
        if (hasNoBody && (request.method == "POST" || request.method == "PUT")) {
            send(service.answer(toRequest(request)), response);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    const httplib::Server::Handler handler = [&service](const httplib::Request &request,
                                                        httplib::Response &response) {
        send(service.answer(toRequest(request)), response);
    };
    m_http->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
}

Server::~Server()
{
    m_http->stop();
    if (m_thread.joinable())
        m_thread.join();
}

int Server::bind(int preferredPort)
{
    if (preferredPort > 0 && m_http->bind_to_port(kLoopback, preferredPort))
        return preferredPort;
    return m_http->bind_to_any_port(kLoopback);
}

void Server::start()
{
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
}

} // namespace fontservice
