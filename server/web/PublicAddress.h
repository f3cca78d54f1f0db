#pragma once
// The addresses the web API hands to clients: its own base address (the one the client reached,
// unless the operator fixed one with --public-url) and the game listener's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/http/HttpExchange.h"

namespace Tavo::Ludara::Server {

struct GameAddress {
    std::string host;
    std::uint16_t port = 0;
};

struct PublicAddresses {
    // "http://host:port/"; empty: taken from each request's Host header.
    std::string webBase;
    // The bound HTTP address, for requests without a usable Host header.
    std::string fallbackBase;
    std::optional<GameAddress> game;

    // The base address for this request, ending in "/".
    std::string WebBaseFor(const IncomingRequest& request) const;
    // The base address of e-mailed links: never from a request, whose Host header anyone can
    // write (a password link pointing at someone else's host would hand over its code).
    std::string LinkBase() const { return webBase.empty() ? fallbackBase : webBase; }
    // The game listener's address for this request: the configured one, else the web host's name.
    GameAddress GameFor(const IncomingRequest& request) const;
};

// "http://" + host + ":" + port + "/", with an IPv6 host in brackets.
std::string HttpBaseUrl(const std::string& host, std::uint16_t port);

// A Host header that names a host (and port) and nothing else; empty otherwise.
std::string_view UsableHost(std::string_view header);

} // namespace Tavo::Ludara::Server
