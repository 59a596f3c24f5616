#pragma once

#include <memory>

namespace fontservice {

class Service;

// Carries a service over HTTP on the loopback address, and acts out the faults of the transport.
//
// One event loop holds every connection, so idle and slow ones cost a socket and a little memory each, not a
// thread. A request whose head and body have come is answered on a thread of a pool, and its connection waits
// meanwhile without holding up any other. A server lives as long as its process.
class Server
{
public:
    explicit Server(Service &service);
    ~Server();

    // Takes the preferred port when it is free, else any. Gives the port, or a negative number.
    int bind(int preferredPort);
    // Serves on threads of its own. False when it cannot.
    bool start();

private:
    struct Loop;

    std::unique_ptr<Loop> m_loop;
    int m_socket = -1;
};

} // namespace fontservice
