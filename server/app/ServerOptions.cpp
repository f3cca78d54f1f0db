#include "server/app/ServerOptions.h"

#include <algorithm>
#include <charconv>

namespace Tavo::Ludara::Server {
namespace {

struct OptionSpec {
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

constexpr OptionSpec kOptions[] = {
    {"--http", "HOST:PORT",
     "where the deck host listens (default 127.0.0.1:8080; port 0 picks a free port)", ApplyHttp},
    {"--decks", "DIR", "the folder served as the deck host (default ./decks)", ApplyDecks},
    {"--game", "HOST:PORT",
     "where the game server's zones listen (default 127.0.0.1:9933; port 0 picks a free port)", ApplyGame},
    {"--max-sessions", "N", "refuse game-server connections past N open sessions (default 50000)", ApplyMaxSessions},
    {"--log", "FILE", "append the log (one line per request) to FILE instead of stderr", ApplyLog},
    {"--help", "", "print this help and exit", ApplyHelp},
};

const OptionSpec* FindOption(std::string_view name) {
    const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                     [name](const OptionSpec& spec) { return spec.name == name; });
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

ParsedServerOptions ParseServerOptions(const std::vector<std::string_view>& args) {
    ServerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionSpec* spec = FindOption(name);
        if (!spec) return ServerUsageError{"unknown option " + std::string(args[i])};
        if (spec->value.empty() && inlineValue) {
            return ServerUsageError{std::string(name) + " takes no value"};
        }
        std::string_view value;
        if (!spec->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return ServerUsageError{std::string(name) + " needs " + std::string(spec->value)};
            }
        }
        if (std::string error = spec->apply(options, value); !error.empty()) return ServerUsageError{error};
    }
    return options;
}

std::string ServerUsage() {
    std::string usage = "usage: ludara-server";
    for (const OptionSpec& spec : kOptions) {
        usage += " [" + std::string(spec.name) + (spec.value.empty() ? "" : " " + std::string(spec.value)) + "]";
    }
    usage += "\n";
    for (const OptionSpec& spec : kOptions) {
        std::string left = "  " + std::string(spec.name) + (spec.value.empty() ? "" : " " + std::string(spec.value));
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        usage += left + std::string(spec.help) + "\n";
    }
    usage += "The deck host serves every file below DIR: the catalogue as decks/info, deck n as decks/n.\n"
             "Once it listens, one line \"ludara-server listening on http://HOST:PORT/ serving DIR\"\n"
             "goes to standard output, then \"ludara-server game server listening on HOST:PORT\".\n"
             "SIGINT or SIGTERM stops it (exit 0); exit 1 when DIR or the\n"
             "address cannot be used, 2 for a usage error.\n";
    return usage;
}

} // namespace Tavo::Ludara::Server
