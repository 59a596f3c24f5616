#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace fontservice {

class Service;

// Carries a service over HTTP on the loopback address, and acts out the faults of the transport.
class Server
{
public:
    explicit Server(Service &service);
    ~Server();

    // Takes the preferred port when it is free, else any. Gives the port, or a negative number.
    int bind(int preferredPort);
    // Serves on threads of its own.
    void start();

private:
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

} // namespace fontservice
