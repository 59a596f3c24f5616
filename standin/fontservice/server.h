#pragma once

#include <memory>

namespace fontservice {

class Service;

// Carries a service over HTTP on the loopback address, and acts out the faults of the transport.
//
// Four event threads hold every connection, so idle and slow ones cost a socket and a little memory each, not
// a thread. A request whose head and body have come is answered on a worker of a pool of 96, and its
// connection waits meanwhile, suspended, without holding up any other; requests of the heavy roads (those
// that walk the whole catalogue, packed copies, and the subsets, pictures and plain downloads of large font
// files, which read and hold such a file each) have a few workers and a queue of their own, and are refused
// with 503 beyond it. Those of small fonts are answered beside the light requests. An alarm
// thread resumes connections whose answers are delayed or throttled, and ends heads that do not come in time.
// Bodies being received share one budget. Destroying the server refuses new requests, waits for the workers,
// resumes what the alarm holds and ends throttled answers before the event threads stop.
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
