#include "server/app/ServerOptions.h"

#include <algorithm>
#include <charconv>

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

constexpr OptionRow kOptions[] = {
    {"--http", "HOST:PORT",
     "where the deck host listens (default 127.0.0.1:8080; port 0 picks a free port)", ApplyHttp},
    {"--decks", "DIR", "the folder served as the deck host (default ./decks)", ApplyDecks},
    {"--log", "FILE", "append the log (one line per request) to FILE instead of stderr", ApplyLog},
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
        if (std::string error = row->apply(options, value); !error.empty()) return ServerUsageError{error};
    }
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
    usage += "The deck host serves every file below DIR: the catalogue as decks/info, deck n as decks/n.\n"
             "Once it listens, one line \"ludara-server listening on http://HOST:PORT/ serving DIR\"\n"
             "goes to standard output. SIGINT or SIGTERM stops it (exit 0); exit 1 when DIR or the\n"
             "address cannot be used, 2 for a usage error.\n";
    return usage;
}

} // namespace Tavo::Ludara::Server
