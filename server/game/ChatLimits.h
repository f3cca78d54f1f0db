#pragma once
// What the zone lets through of a public message: valid UTF-8 without control characters (any
// other message is dropped, with a log line), cut to `maxCodePoints` code points, and at most
// `burst` messages a sender within any `window` (the excess is dropped, with one log line for
// the whole burst). Every attempt counts towards the rate, so a flood of refused messages cannot
// flood the log either. The clock is injected so that tests step it.

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tavo::Ludara::Server {

struct ChatLimitOptions {
    std::size_t maxCodePoints = 200;
    std::size_t burst = 5;
    std::chrono::milliseconds window = std::chrono::seconds(10);
};

class ChatLimits {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ChatLimits(Clock clock = std::chrono::steady_clock::now, ChatLimitOptions options = {})
        : clock_(std::move(clock)), options_(options) {}

    // The text to pass on to the room, or none when the message is dropped.
    std::optional<std::string> Admit(int senderId, std::string_view senderName, std::string_view text);
    // The sender left: its count goes with it.
    void Forget(int senderId) { senders_.erase(senderId); }

private:
    struct Sender {
        std::deque<std::chrono::steady_clock::time_point> recent;
        bool warned = false;
    };

    bool WithinRate(Sender& sender, std::string_view senderName);

    Clock clock_;
    ChatLimitOptions options_;
    std::unordered_map<int, Sender> senders_;
};

} // namespace Tavo::Ludara::Server
