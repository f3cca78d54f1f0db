/*
 * Works out which address to hand to a client. A configured address wins; otherwise the Host
 * header of the request is used if UsableHost accepts it.
 */
#include "server/web/PublicAddress.h"

#include <algorithm>
#include <cctype>

namespace Tavo::Ludara::Server {

std::string HttpBaseUrl(const std::string& host, std::uint16_t port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

// One character outside the list, such as "/" or a space, rejects the whole header. The result is
// a view into the caller's text.
std::string_view UsableHost(std::string_view header) {
    constexpr std::size_t kMaxHost = 255;
    const bool usable = !header.empty() && header.size() <= kMaxHost &&
                        std::all_of(header.begin(), header.end(), [](unsigned char c) {
                            return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
                        });
    return usable ? header : std::string_view{};
}

std::string PublicAddresses::WebBaseFor(const IncomingRequest& request) const {
    if (!webBase.empty()) return webBase;
    const std::string_view host = UsableHost(request.Header("Host"));
    return host.empty() ? fallbackBase : "http://" + std::string(host) + "/";
}

GameAddress PublicAddresses::GameFor(const IncomingRequest& request) const {
    if (game) return *game;
    std::string host(UsableHost(request.Header("Host")));
    if (host.empty()) return {};
    // The host name without its port: "[::1]:8080" gives "::1", "a.b:8080" gives "a.b".
    if (host.front() == '[') return GameAddress{host.substr(1, host.find(']') - 1), 0};
    // Without a colon, find gives npos and the whole host is kept.
    return GameAddress{host.substr(0, host.find(':')), 0};
}

} // namespace Tavo::Ludara::Server
