#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {

std::string LogSafeText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            safe.push_back('%');
            safe.push_back(kHex[byte >> 4]);
            safe.push_back(kHex[byte & 0x0f]);
        } else {
            safe.push_back(c);
        }
    }
    return safe;
}

} // namespace Tavo::Ludara::Server

namespace Tavo::Ludara::Server {

std::string LogSafeTarget(std::string_view target) {
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos) return LogSafeText(target);
    std::string masked(target.substr(0, mark + 1));
    std::string_view query = target.substr(mark + 1);
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        masked += equals == std::string_view::npos ? pair : pair.substr(0, equals + 1);
        if (equals != std::string_view::npos) masked += '*';
        if (amp == std::string_view::npos) break;
        masked += '&';
        query.remove_prefix(amp + 1);
    }
    return LogSafeText(masked);
}

} // namespace Tavo::Ludara::Server
