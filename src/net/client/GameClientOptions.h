#pragma once
// The client's limits and timings; tests shrink the silence so that nothing waits real seconds.

#include <chrono>
#include <cstddef>

namespace Tavo::Net {

struct GameClientOptions {
    // After a ping (or a login), a server silent this long counts as lost (a half-open
    // connection would otherwise stay "connected" for minutes).
    std::chrono::milliseconds silenceTimeout{10000};
    // Received messages not yet processed by ProcessEvents; past it the connection is dropped
    // rather than let a stalled frame loop grow memory without end.
    std::size_t maxQueuedEvents = 10000;
    // Bytes waiting to be written; past it the connection is dropped.
    std::size_t sendCap = std::size_t{1} << 20;
};

} // namespace Tavo::Net
