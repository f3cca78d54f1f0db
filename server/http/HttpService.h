#pragma once
// The server's one HTTP listener. Parts of the server add their routes to Routes() before
// Start; the service logs every answered request in one line ("GET /decks/info 200 57": method,
// target, status, body bytes sent) and answers 405 to any method no part has allowed (GET and
// HEAD are allowed from the start; HEAD is answered by the GET routes, without the body). The
// port is bound exclusively: a second server on the same port fails instead of sharing it.
// Requests are served on the library's worker threads; Stop (or the destructor) ends them.

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

#include <httplib.h>

namespace Tavo::Ludara::Server {

class HttpService {
public:
    // A route pattern that matches every target, line breaks and NULs of a decoded one included.
    static constexpr const char* kAnyTarget = R"([\s\S]*)";

    HttpService();
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    httplib::Server& Routes() { return server_; }

    // A part that routes another method (say "POST") allows it, so that the method's unknown
    // targets are 404 rather than 405 and Allow lists it; only before Start.
    void AllowMethod(std::string method);

    // Binds host:port, port 0 meaning a free port chosen by the system. Returns false, with the
    // reason in error, when the address cannot be bound.
    bool Bind(const std::string& host, std::uint16_t port, std::string& error);
    // The bound port (0 before Bind).
    std::uint16_t Port() const { return port_; }

    // Serves on a thread of its own; returns once requests are being accepted.
    void Start();
    // Stops accepting, ends the worker threads and joins. Safe to call more than once.
    void Stop();
    // False once the listener has ended, by Stop or by a failure.
    bool Running() const { return running_; }

private:
    void LogRequest(const httplib::Request& request, const httplib::Response& response) const;
    void RefuseMethodsNotAllowed();
    void AnswerNotAllowed(httplib::Response& response) const;

    httplib::Server server_;
    std::set<std::string> allowedMethods_{"GET", "HEAD"};
    std::uint16_t port_ = 0;
    std::thread listener_;
    std::atomic<bool> running_{false};
};

} // namespace Tavo::Ludara::Server
