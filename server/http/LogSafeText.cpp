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
