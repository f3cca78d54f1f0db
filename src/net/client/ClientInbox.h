#pragma once
// What the client's network thread hands the main thread: connection outcomes, losses, received
// messages and log lines, each stamped with the connection it belongs to so that nothing of a
// dropped connection is delivered. The only lock of the client; it is held for a push or a swap.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <string>
#include <variant>

#include "net/wire/Object.h"
#include "platform/core/Log.h"

namespace Tavo::Net {

struct ConnectOutcome {
    bool success = false;
};
struct ConnectionLoss {
    std::string reason;
};
struct ClientLogLine {
    Platform::LogLevel level;
    std::string text;
};

struct Incoming {
    std::uint64_t connection = 0;
    std::variant<ConnectOutcome, ConnectionLoss, Wire::Object, ClientLogLine> item;
};

class ClientInbox {
public:
    explicit ClientInbox(std::size_t capacity) : capacity_(capacity) {}

    // False (and nothing queued) when the inbox holds its capacity already.
    bool Push(Incoming incoming);
    // Queues even past the capacity: the one message that says why a connection ended.
    void PushFinal(Incoming incoming);
    std::deque<Incoming> TakeAll();

private:
    std::mutex mutex_;
    std::deque<Incoming> items_;
    std::size_t capacity_;
};

} // namespace Tavo::Net
