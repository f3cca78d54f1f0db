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

#include "server/game/referee/RefereeOptions.h"

namespace Tavo::Ludara::Server {

struct HttpEndpoint {
    std::string host = "127.0.0.1";
    // 0: a free port chosen by the system.
    std::uint16_t port = 8080;
};

// The web API's account settings, shared by the server and the operator's account command.
struct AccountOptions {
    // --data DIR: the database and the outbox of e-mails (created on first start).
    std::filesystem::path dataFolder;
    // --public-url URL: the base address given to clients and put in e-mailed links; empty: the
    // address each client reached.
    std::string publicUrl;
    // --smtp URL and --smtp-from ADDRESS: send the e-mails, not only write them to the outbox.
    std::string smtpUrl;
    std::string smtpFrom;
    // --support-email ADDRESS: the help address named in every e-mail (the client's setting).
    std::string supportEmail = "suporte@ludara.invalid";
    // --session-days N: how long a login token stays valid.
    int sessionDays = 30;
    // --hash-memory KIB: the memory cost of new password hashes.
    std::uint32_t hashMemoryKib = 64 * 1024;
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
    // --log-max-bytes N: the log file is rotated at this size (FILE.1 to FILE.3 kept); 0: never.
    std::uintmax_t logMaxBytes = 50 * 1024 * 1024;
    // --public-game HOST:PORT: the game listener's address that the version endpoint hands out.
    std::optional<HttpEndpoint> publicGame;
    // --bot-wait SECONDS: a ranked room waiting this long with a person in it gets bots; 0: never.
    int botWaitSeconds = 20;
    AccountOptions accounts;
    // --max-points, --turn-seconds, --reconnect-seconds, --round-start-ms: the numbers of a match.
    RefereeOptions referee;
};

struct ServerUsageError {
    std::string message;
};

using ParsedServerOptions = std::variant<ServerOptions, ServerUsageError>;

ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& args);

// "HOST:PORT" (an IPv6 host in brackets: "[::1]:8080"); empty when it is not that form.
std::optional<HttpEndpoint> ParseHttpEndpoint(std::string_view text);

// $XDG_DATA_HOME/ludara-server, or ~/.local/share/ludara-server.
std::filesystem::path DefaultDataFolder();

// The usage line and one line for every option.
std::string ServerUsage();

} // namespace Tavo::Ludara::Server
