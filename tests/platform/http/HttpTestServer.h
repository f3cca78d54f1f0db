#pragma once
// A real HTTP server on a loopback port chosen by the system, with the routes the client tests
// need: plain text, error statuses, an HTML error page, large bodies with and without a length,
// an echo of POSTs, redirects, a gate that holds requests until the test opens it, and an endless
// stream that notices when the client goes away.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>

namespace Platform::Http::Testing {

// Deterministic bytes without a short period, so a dropped or repeated chunk shows.
std::vector<std::uint8_t> PatternBytes(std::size_t size);

inline constexpr std::size_t kLargeBodyBytes = 5u * 1024u * 1024u + 123u;

class HttpTestServer {
public:
    struct SeenPost {
        std::string body;
        httplib::Headers headers;
    };

    // Takes an SSLServer for TLS tests; a plain server otherwise.
    explicit HttpTestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http");
    ~HttpTestServer();

    std::string Url(std::string_view path) const;
    int Port() const { return port_; }

    void OpenGate();
    int GateWaiters() const;
    SeenPost LastPost() const;
    int MaxConcurrentItems() const;
    int StreamsStarted() const;
    int StreamsLeft() const;
    int RequestsSeen() const;

private:
    void AddRoutes();
    void AddGateRoutes();
    void AddStreamRoutes();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable gateChanged_;
    bool gateOpen_ = false;
    int gateWaiters_ = 0;
    SeenPost lastPost_;
    int activeItems_ = 0;
    int maxConcurrentItems_ = 0;
    int streamsStarted_ = 0;
    int streamsLeft_ = 0;
    int requestsSeen_ = 0;
};

// A loopback port that is bound but never listens, so connecting to it is refused at once, and
// no other program can take it while the test runs.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// A bare socket server for one request that keeps the request exactly as it arrived, where a
// parsing server would tidy it (the HTTP server library drops headers with empty values).
class RawRecordingServer {
public:
    RawRecordingServer();
    ~RawRecordingServer();
    int Port() const { return port_; }
    // The request's head (request line and headers), once it has been answered.
    std::string RecordedHead() const;

private:
    void Serve();

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::string head_;
    std::thread thread_;
};

} // namespace Platform::Http::Testing
