#pragma once
// The server's one HTTP listener, event-driven on an io_context: parts of the server add their
// routes (HttpRouter) before Start. Every request is logged in one line (RequestLog), refusals
// limited per peer. The port is bound exclusively, with the system's longest backlog: a second
// server on the same port fails instead of sharing it.
// Sockets get TCP_NODELAY (answers on a kept-alive connection leave at once) and the limits of
// HttpLimits. Stop (or the destructor) closes every connection and joins the threads.

#include <cstdint>
#include <memory>
#include <string>

#include "server/http/HttpLimits.h"
#include "server/http/HttpRouter.h"

namespace Tavo::Ludara::Server {

class HttpService {
public:
    explicit HttpService(HttpLimits limits = {}, HttpThreads threads = {});
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // Only before Start.
    HttpRouter& Routes() { return router_; }

    // Binds host:port, port 0 meaning a free port chosen by the system. Returns false, with the
    // reason in error, when the address cannot be bound.
    bool Bind(const std::string& host, std::uint16_t port, std::string& error);
    // The bound port (0 before Bind).
    std::uint16_t Port() const { return port_; }

    // Serves on the service's threads; returns at once, requests are accepted from now on.
    void Start();
    // Stops accepting, closes every connection and joins the threads. Safe to call more than once.
    void Stop();
    // False before Start and once stopped.
    bool Running() const;

    // Connections open right now.
    std::size_t OpenConnections() const;

    class Engine; // the Asio side, kept out of this header

private:
    HttpRouter router_;
    std::unique_ptr<Engine> engine_;
    std::uint16_t port_ = 0;
};

} // namespace Tavo::Ludara::Server
