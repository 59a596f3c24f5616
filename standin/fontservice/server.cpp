#include "fontservice/server.h"

#include "fontservice/service.h"

#include <QThread>

#include <httplib.h>

#include <sys/socket.h>

namespace fontservice {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// An idle or delayed connection holds a thread, and every application keeps several open.
constexpr int kThreads = 96;
constexpr int kSlicesPerSecond = 50;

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

httplib::ContentProvider faultyTransfer(const QByteArray &body, const Fault &fault)
{
    const size_t end = fault.cutShort ? body.size() / 2 : body.size();
    const size_t rate = fault.bytesPerSecond;
    const auto start = std::chrono::steady_clock::now();
    return [=](size_t offset, size_t, httplib::DataSink &sink) {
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
    if (!reply.body.isEmpty() && (fault.cutShort || fault.bytesPerSecond > 0))
        response.set_content_provider(reply.body.size(), type, faultyTransfer(reply.body, fault));
    else
        response.set_content(reply.body.constData(), reply.body.size(), type);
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
