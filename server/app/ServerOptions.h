#pragma once
// The server's command line. Parsing never exits the process: it returns the options or a usage
// error for main to print (exit code 2). Each part of the server adds its options to the table in
// ServerOptions.cpp, and the usage text is written from that same table.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tavo::Ludara::Server {

struct HttpEndpoint {
    std::string host = "127.0.0.1";
    // 0: a free port chosen by the system.
    std::uint16_t port = 8080;
};

struct ServerOptions {
    bool showHelp = false;
    // --http HOST:PORT: where the HTTP parts (the deck host) listen.
    HttpEndpoint http;
    // --game HOST:PORT: where the game server's zones listen.
    HttpEndpoint game{"127.0.0.1", 9933};
    // --max-sessions N: game-server connections past N are refused.
    std::size_t maxSessions = 50000;
    // --decks DIR: the folder the deck host serves, relative to the working folder.
    std::filesystem::path decksFolder = "decks";
    // --log FILE: the log goes to this file instead of stderr.
    std::optional<std::filesystem::path> logFile;
};

struct ServerUsageError {
    std::string message;
};

using ParsedServerOptions = std::variant<ServerOptions, ServerUsageError>;

ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& args);

// "HOST:PORT" (an IPv6 host in brackets: "[::1]:8080"); empty when it is not that form.
std::optional<HttpEndpoint> ParseHttpEndpoint(std::string_view text);

// The usage line and one line for every option.
std::string ServerUsage();

} // namespace Tavo::Ludara::Server
