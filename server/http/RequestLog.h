#pragma once
// The request log: one line per request ("127.0.0.1 GET /decks/info 200 57 (note)": peer, method,
// target as LogSafeTarget shows it, status, body bytes sent, the answer's note), or per request
// refused before it could be read whole ("127.0.0.1 HTTP 431: request head too large"). Refusals
// (400 and up) are limited per peer and window; past the limit they are only counted, and the
// peer's next refusal after the window reports how many were left out. Safe from any thread.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/http/HttpExchange.h"
#include "server/http/HttpLimits.h"

namespace Tavo::Ludara::Server {

class RequestLog {
public:
    explicit RequestLog(const HttpLimits& limits) : limits_(limits) {}

    void Answered(const std::string& peer, const IncomingRequest& request, const HttpAnswer& answer);
    void Refused(const std::string& peer, int status, std::string_view why);

private:
    struct PeerWindow {
        std::chrono::steady_clock::time_point start;
        std::size_t logged = 0;
        std::size_t dropped = 0;
    };

    // Writes the refusal unless the peer's allowance is spent.
    void WriteRefusal(const std::string& peer, const std::string& line);
    void ForgetEndedWindows(std::chrono::steady_clock::time_point now);

    const HttpLimits& limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, PeerWindow> windows_;
};

} // namespace Tavo::Ludara::Server
