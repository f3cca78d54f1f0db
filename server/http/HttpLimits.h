#pragma once
// What one HTTP connection may cost the server. A client that sends its request too slowly, sits
// idle on a kept-alive connection, or does not read its answer is closed rather than waited for;
// heads and bodies beyond their sizes are refused; beyond the connection cap new connections are
// closed at once, so the connections already open keep being served.

#include <chrono>
#include <cstddef>

namespace Tavo::Ludara::Server {

struct HttpLimits {
    // From a request's first byte to the end of its head; also from a new connection's accept to
    // its first byte, so a silent connection is closed as soon as a slow one.
    std::chrono::milliseconds headTime{10'000};
    // From the end of the head to the end of the body.
    std::chrono::milliseconds bodyTime{10'000};
    // A kept-alive connection waiting for its next request.
    std::chrono::milliseconds idleTime{30'000};
    // Writing one answer (a client that stops reading).
    std::chrono::milliseconds writeTime{30'000};
    std::size_t maxHeadBytes = 16 * 1024;
    // Header fields in one head: many tiny fields cost far more to hold than their bytes.
    std::size_t maxHeaderFields = 100;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxConnections = 10'000;
    // Refusals (answers of 400 and up) logged per peer in each window; the rest are counted and
    // summed up in one line, so a hostile client cannot fill the disk through the log.
    std::size_t refusalLinesPerPeer = 20;
    std::chrono::milliseconds refusalWindow{60'000};
};

struct HttpThreads {
    // Threads that run the sockets (and the handlers that never wait).
    int io = 2;
    // Threads for handlers that wait: password hashes, the database, e-mail.
    int blocking = 4;
};

} // namespace Tavo::Ludara::Server
