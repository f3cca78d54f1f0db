/*
 * Walks through urlencoded text pair by pair and decodes only the value of the field asked for.
 */
#include "server/web/FormFields.h"

#include "server/http/PercentDecode.h"

namespace Tavo::Ludara::Server {

std::optional<std::string> FormField(std::string_view encoded, std::string_view name) {
    while (!encoded.empty()) {
        const std::size_t amp = encoded.find('&');
        const std::string_view pair = encoded.substr(0, amp);
        const std::size_t equals = pair.find('=');
        // Names are compared undecoded. A pair without "=" is skipped, while "a=" matches with an
        // empty value.
        if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
            return PercentDecode(pair.substr(equals + 1), PlusSign::Space);
        }
        if (amp == std::string_view::npos) break;
        encoded.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace Tavo::Ludara::Server
