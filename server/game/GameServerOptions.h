#pragma once
// The game server's limits and timings. The defaults are the production values; tests shrink the
// timings so that nothing waits real seconds.

#include <chrono>
#include <cstddef>

namespace Tavo::Ludara::Server {

struct GameServerOptions {
    // Threads running the sockets; zone state stays on one strand per zone whatever the count.
    std::size_t threads = 1;
    // Connections past this many are refused with a "loginError" and closed.
    std::size_t maxSessions = 50000;
    // A session that sends nothing for this long is closed (clients ping every 3 s).
    std::chrono::milliseconds idleTimeout{30000};
    // Bytes queued for one client that is not reading; past it the session is closed.
    std::size_t sendCap = std::size_t{1} << 20;
};

} // namespace Tavo::Ludara::Server
