#include "server/app/ServerOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Tavo::Ludara::Server {
namespace {

struct OptionRow {
    std::string_view name;
    // Empty for a flag; otherwise the value's placeholder in the usage text.
    std::string_view value;
    std::string_view help;
    // Stores the value; returns an error message, empty on success.
    std::string (*apply)(ServerOptions&, std::string_view);
};

std::string ApplyHelp(ServerOptions& options, std::string_view) {
    options.showHelp = true;
    return {};
}

std::string ApplyHttp(ServerOptions& options, std::string_view value) {
    const std::optional<HttpEndpoint> endpoint = ParseHttpEndpoint(value);
    if (!endpoint) return "--http takes HOST:PORT with a port from 0 to 65535, not \"" + std::string(value) + "\"";
    options.http = *endpoint;
    return {};
}

std::string ApplyGame(ServerOptions& options, std::string_view value) {
    const std::optional<HttpEndpoint> endpoint = ParseHttpEndpoint(value);
    if (!endpoint) return "--game takes HOST:PORT with a port from 0 to 65535, not \"" + std::string(value) + "\"";
    options.game = *endpoint;
    return {};
}

std::string ApplyMaxSessions(ServerOptions& options, std::string_view value) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() || count == 0) {
        return "--max-sessions takes a whole number above 0, not \"" + std::string(value) + "\"";
    }
    options.maxSessions = count;
    return {};
}

std::string ApplyDecks(ServerOptions& options, std::string_view value) {
    if (value.empty()) return "--decks takes a folder";
    options.decksFolder = std::filesystem::path(value);
    return {};
}

std::string ApplyLog(ServerOptions& options, std::string_view value) {
    if (value.empty()) return "--log takes a file";
    options.logFile = std::filesystem::path(value);
    return {};
}

std::string ApplyLogMaxBytes(ServerOptions& options, std::string_view value) {
    std::uintmax_t bytes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        return "--log-max-bytes takes a whole number of bytes (0: never rotate), not \"" + std::string(value) + "\"";
    }
    options.logMaxBytes = bytes;
    return {};
}

std::string ApplyPublicGame(ServerOptions& options, std::string_view value) {
    const std::optional<HttpEndpoint> endpoint = ParseHttpEndpoint(value);
    if (!endpoint || endpoint->port == 0) {
        return "--public-game takes HOST:PORT with a port from 1 to 65535, not \"" + std::string(value) + "\"";
    }
    options.publicGame = *endpoint;
    return {};
}

// Options that take one text; `member` names where it goes.
template <std::string AccountOptions::*member>
std::string ApplyText(ServerOptions& options, std::string_view value) {
    if (value.empty()) return "an empty value is not allowed here";
    options.accounts.*member = std::string(value);
    return {};
}

std::string ApplyData(ServerOptions& options, std::string_view value) {
    if (value.empty()) return "--data takes a folder";
    options.accounts.dataFolder = std::filesystem::path(value);
    return {};
}

std::string ApplyPublicUrl(ServerOptions& options, std::string_view value) {
    if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
        return "--public-url takes an http:// or https:// address, not \"" + std::string(value) + "\"";
    }
    options.accounts.publicUrl = std::string(value) + (value.back() == '/' ? "" : "/");
    return {};
}

std::optional<unsigned> ParseCount(std::string_view text, unsigned low, unsigned high) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string ApplySessionDays(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> days = ParseCount(value, 1, 3650);
    if (!days) return "--session-days takes a number of days from 1 to 3650";
    options.accounts.sessionDays = static_cast<int>(*days);
    return {};
}

std::string ApplyHashMemory(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> kib = ParseCount(value, 64, 4 * 1024 * 1024);
    if (!kib) return "--hash-memory takes KiB from 64 to 4194304";
    options.accounts.hashMemoryKib = *kib;
    return {};
}

std::string ApplyBotWait(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> seconds = ParseCount(value, 0, 3600);
    if (!seconds) return "--bot-wait takes seconds from 0 (never) to 3600";
    options.botWaitSeconds = static_cast<int>(*seconds);
    return {};
}

// The match's numbers, each within bounds that keep a typing slip from making matches unplayable.
std::string ApplyMaxPoints(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> points = ParseCount(value, 1, 99);
    if (!points) return "--max-points takes a number of points from 1 to 99";
    options.referee.maxPoints = static_cast<int>(*points);
    return {};
}

std::string ApplyTurnSeconds(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> seconds = ParseCount(value, 1, 600);
    if (!seconds) return "--turn-seconds takes seconds from 1 to 600";
    options.referee.turnSeconds = static_cast<int>(*seconds);
    return {};
}

std::string ApplyReconnectSeconds(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> seconds = ParseCount(value, 1, 3600);
    if (!seconds) return "--reconnect-seconds takes seconds from 1 to 3600";
    options.referee.reconnectWindow = std::chrono::seconds(*seconds);
    return {};
}

std::string ApplyRoundStartMs(ServerOptions& options, std::string_view value) {
    const std::optional<unsigned> millis = ParseCount(value, 0, 60000);
    if (!millis) return "--round-start-ms takes milliseconds from 0 to 60000";
    options.referee.roundStartDelay = std::chrono::milliseconds(*millis);
    return {};
}

constexpr OptionRow kOptions[] = {
    {"--http", "HOST:PORT",
     "where the deck host listens (default 127.0.0.1:8080; port 0 picks a free port)", ApplyHttp},
    {"--decks", "DIR", "the folder served as the deck host (default ./decks)", ApplyDecks},
    {"--game", "HOST:PORT",
     "where the game server's zones listen (default 127.0.0.1:9933; port 0 picks a free port)", ApplyGame},
    {"--max-sessions", "N", "refuse game-server connections past N open sessions (default 50000)", ApplyMaxSessions},
    {"--log", "FILE", "append the log (one line per request) to FILE instead of stderr", ApplyLog},
    {"--log-max-bytes", "N",
     "rotate the log file at N bytes, keeping FILE.1 to FILE.3 (default 52428800, 50 MiB; 0: never)",
     ApplyLogMaxBytes},
    {"--data", "DIR", "the accounts database and the e-mail outbox (default $XDG_DATA_HOME/ludara-server)",
     ApplyData},
    {"--public-url", "URL", "the base address given to clients and in e-mailed links (default: as reached)",
     ApplyPublicUrl},
    {"--public-game", "HOST:PORT", "the game listener's address that the version endpoint gives out",
     ApplyPublicGame},
    {"--smtp", "URL", "also send the e-mails through this SMTP server (smtp://host:port)",
     ApplyText<&AccountOptions::smtpUrl>},
    {"--smtp-from", "ADDRESS", "the e-mails' sender (default: the support address)",
     ApplyText<&AccountOptions::smtpFrom>},
    {"--support-email", "ADDRESS", "the help address named in the e-mails (default suporte@ludara.invalid)",
     ApplyText<&AccountOptions::supportEmail>},
    {"--session-days", "N", "how long a login token stays valid (default 30)", ApplySessionDays},
    {"--hash-memory", "KIB", "memory cost of new password hashes (default 65536)", ApplyHashMemory},
    {"--max-points", "N", "points that win a match (default 3)", ApplyMaxPoints},
    {"--turn-seconds", "N", "seconds on a turn's clock (default 30)", ApplyTurnSeconds},
    {"--reconnect-seconds", "N", "how long a dropped player's seat is kept (default 60)", ApplyReconnectSeconds},
    {"--round-start-ms", "N", "how long a round's first turn waits for the round-start animations (default 5000)",
     ApplyRoundStartMs},
    {"--bot-wait", "SECONDS", "seat bots in a ranked room that has waited this long (default 20; 0: never)",
     ApplyBotWait},
    {"--help", "", "print this help and exit", ApplyHelp},
};

const OptionRow* FindOption(std::string_view name) {
    const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                     [name](const OptionRow& row) { return row.name == name; });
    return found == std::end(kOptions) ? nullptr : found;
}

} // namespace

std::optional<HttpEndpoint> ParseHttpEndpoint(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view portText = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (host.empty() || portText.empty() || error != std::errc{} || end != portText.data() + portText.size() ||
        port > 65535) {
        return std::nullopt;
    }
    return HttpEndpoint{std::string(host), static_cast<std::uint16_t>(port)};
}

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / "ludara-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/ludara-server";
}

ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& args) {
    ServerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionRow* row = FindOption(name);
        if (!row) return ServerUsageError{"unknown option " + std::string(args[i])};
        if (row->value.empty() && inlineValue) {
            return ServerUsageError{std::string(name) + " takes no value"};
        }
        std::string_view value;
        if (!row->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return ServerUsageError{std::string(name) + " needs " + std::string(row->value)};
            }
        }
        if (std::string error = row->apply(options, value); !error.empty()) {
            return ServerUsageError{error.find("--") == 0 ? error : std::string(name) + ": " + error};
        }
    }
    if (options.accounts.dataFolder.empty()) options.accounts.dataFolder = DefaultDataFolder();
    return options;
}

std::string ServerUsage() {
    std::string usage = "usage: ludara-server";
    for (const OptionRow& row : kOptions) {
        usage += " [" + std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value)) + "]";
    }
    usage += "\n";
    for (const OptionRow& row : kOptions) {
        std::string left = "  " + std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value));
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        usage += left + std::string(row.help) + "\n";
    }
    usage += "       ludara-server account add NICK EMAIL [--active] | activate NICK | list  [--data DIR]\n";
    usage += "The deck host serves every file below DIR: the catalogue as decks/info, deck n as decks/n.\n"
             "The web API (version/, login/, token/, cadastro/, alterarsenha/) keeps its accounts in the\n"
             "data folder and writes its e-mails to DATA/outbox/.\n"
             "Once it listens, one line \"ludara-server listening on http://HOST:PORT/ serving DIR\"\n"
             "goes to standard output, then \"ludara-server game server listening on HOST:PORT\".\n"
             "SIGINT or SIGTERM stops it (exit 0); exit 1 when DIR or the\n"
             "address cannot be used, 2 for a usage error.\n";
    return usage;
}

} // namespace Tavo::Ludara::Server
