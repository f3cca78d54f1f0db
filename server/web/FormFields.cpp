#include "server/web/FormFields.h"

namespace Tavo::Ludara::Server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view raw) {
    std::string decoded;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '+') {
            decoded.push_back(' ');
        } else if (raw[i] != '%') {
            decoded.push_back(raw[i]);
        } else {
            if (i + 2 >= raw.size()) return std::nullopt;
            const int high = HexValue(raw[i + 1]);
            const int low = HexValue(raw[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        }
    }
    return decoded;
}

} // namespace

std::optional<std::string> FormField(std::string_view encoded, std::string_view name) {
    while (!encoded.empty()) {
        const std::size_t amp = encoded.find('&');
        const std::string_view pair = encoded.substr(0, amp);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name) return Decode(pair.substr(equals + 1));
        if (amp == std::string_view::npos) break;
        encoded.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace Tavo::Ludara::Server
