/*
 * Decodes in a single pass, so what one escape yields is never read as the start of another:
 * "%2541" becomes "%41".
 */
#include "server/http/PercentDecode.h"

namespace Tavo::Ludara::Server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> PercentDecode(std::string_view raw, PlusSign plus) {
    std::string decoded;
    decoded.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '+' && plus == PlusSign::Space) {
            decoded.push_back(' ');
            continue;
        }
        if (raw[i] != '%') {
            decoded.push_back(raw[i]);
            continue;
        }
        // Both digits must lie inside the text: for "%4", i + 2 is 2, which equals the size.
        if (i + 2 >= raw.size()) return std::nullopt;
        const int high = HexValue(raw[i + 1]);
        const int low = HexValue(raw[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "%41" this is 4 * 16 + 1 = 65, an "A".
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

} // namespace Tavo::Ludara::Server
