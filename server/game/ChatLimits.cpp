#include "server/game/ChatLimits.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/core/Log.h"

namespace Tavo::Ludara::Server {
namespace {

void LogDrop(std::string_view senderName, const std::string& why) {
    Platform::Log::Info("[ChatLimits] a message of \"" + std::string(senderName.substr(0, 32)) + "\" dropped: " + why);
}

// The byte length of the first `maxCodePoints` code points, or none for text that is not valid
// UTF-8 or holds a control character.
std::optional<std::size_t> CheckedPrefix(std::string_view text, std::size_t maxCodePoints) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    std::optional<std::size_t> cut;
    for (std::size_t count = 0; offset < length; ++count) {
        if (count == maxCodePoints) cut = static_cast<std::size_t>(offset);
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0 || u_charType(c) == U_CONTROL_CHAR) return std::nullopt;
    }
    return cut.value_or(text.size());
}

} // namespace

std::optional<std::string> ChatLimits::Admit(int senderId, std::string_view senderName, std::string_view text) {
    if (!WithinRate(senders_[senderId], senderName)) return std::nullopt;
    const std::optional<std::size_t> kept = CheckedPrefix(text, options_.maxCodePoints);
    if (!kept) {
        LogDrop(senderName, "not UTF-8 text without control characters");
        return std::nullopt;
    }
    return std::string(text.substr(0, *kept));
}

bool ChatLimits::WithinRate(Sender& sender, std::string_view senderName) {
    const auto now = clock_();
    while (!sender.recent.empty() && now - sender.recent.front() >= options_.window) sender.recent.pop_front();
    if (sender.recent.size() >= options_.burst) {
        if (!sender.warned) {
            LogDrop(senderName, "more than " + std::to_string(options_.burst) + " messages in " +
                                    std::to_string(options_.window.count()) + " ms; the rest of the burst goes too");
        }
        sender.warned = true;
        return false;
    }
    sender.recent.push_back(now);
    sender.warned = false;
    return true;
}

} // namespace Tavo::Ludara::Server
