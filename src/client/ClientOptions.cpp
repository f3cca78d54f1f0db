#include "client/ClientOptions.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include "app/settings/ClientSettings.h"
#include "local/choose/ChooseMode.h"

namespace Tavo::Ludara {
namespace {

// As many as the players panel seats.
constexpr std::size_t kMaxLocalPlayers = ChooseMode::kMaxPlayers;

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "KEY=VALUE" with a known key; the value may be empty or hold further "=".
std::variant<SettingOverride, UsageError> ParseOverride(std::optional<std::string_view> text) {
    const std::size_t equals = text ? text->find('=') : std::string_view::npos;
    if (equals == std::string_view::npos || equals == 0) return UsageError{"--set needs KEY=VALUE"};
    SettingOverride setting{std::string(text->substr(0, equals)), std::string(text->substr(equals + 1))};
    if (!ClientSettings::IsKey(setting.key)) {
        return UsageError{"--set: unknown setting " + setting.key + " (settings: " + ClientSettings::KeyList() + ")"};
    }
    return setting;
}

// "WIDTHxHEIGHT", each side from 320 to 7680 pixels.
std::optional<std::pair<int, int>> ParseSize(std::optional<std::string_view> text) {
    const std::size_t x = text ? text->find('x') : std::string_view::npos;
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseCount(text->substr(0, x));
    const auto height = ParseCount(text->substr(x + 1));
    auto fits = [](std::optional<int> side) { return side && *side >= 320 && *side <= 7680; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return std::pair{*width, *height};
}

// "Ana,Beto,Caio": names separated by commas, none empty once trimmed of spaces.
std::optional<std::vector<std::string>> ParsePlayers(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text->size()) {
        const std::size_t comma = std::min(text->find(',', start), text->size());
        std::string_view name = text->substr(start, comma - start);
        const std::size_t first = name.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::nullopt;
        name = name.substr(first, name.find_last_not_of(' ') - first + 1);
        names.emplace_back(name);
        start = comma + 1;
    }
    if (names.size() > kMaxLocalPlayers) return std::nullopt;
    return names;
}

} // namespace

ParsedOptions ParseClientOptions(const std::vector<std::string_view>& args) {
    ClientOptions options;
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--data-dir") {
            const auto dir = value();
            if (!dir || dir->empty()) return UsageError{"--data-dir needs a folder"};
            options.dataDir = std::filesystem::path(*dir);
        } else if (arg == "--frames") {
            const auto text = value();
            const auto count = text ? ParseCount(*text) : std::nullopt;
            if (!count) return UsageError{"--frames needs a whole number of frames"};
            options.headlessFrames = *count;
            framesGiven = true;
        } else if (arg == "--settings") {
            const auto file = value();
            if (!file || file->empty()) return UsageError{"--settings needs a file"};
            options.settingsFile = std::filesystem::path(*file);
        } else if (arg == "--set") {
            auto setting = ParseOverride(value());
            if (auto* error = std::get_if<UsageError>(&setting)) return std::move(*error);
            options.settingOverrides.push_back(std::get<SettingOverride>(std::move(setting)));
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--screenshot") {
            const auto file = value();
            if (!file || file->empty()) return UsageError{"--screenshot needs a file"};
            options.screenshotFile = std::filesystem::path(*file);
        } else if (arg == "--size") {
            const auto size = ParseSize(value());
            if (!size) return UsageError{"--size needs WIDTHxHEIGHT, each from 320 to 7680 pixels"};
            std::tie(options.width, options.height) = *size;
        } else if (arg == "--script") {
            const auto file = value();
            if (!file || file->empty()) return UsageError{"--script needs a file (or - for standard input)"};
            options.scriptFile = std::filesystem::path(*file);
        } else if (arg == "--automation-port") {
            const auto text = value();
            const auto port = text ? ParseCount(*text) : std::nullopt;
            if (!port || *port < 1 || *port > 65535) return UsageError{"--automation-port needs a port from 1 to 65535"};
            options.automationPort = static_cast<std::uint16_t>(*port);
        } else if (arg == "--scene") {
            const auto name = value();
            if (!name || name->empty()) return UsageError{"--scene needs a scene name"};
            options.firstScene = std::string(*name);
        } else if (arg == "--local-match") {
            const auto file = value();
            if (!file || file->empty()) return UsageError{"--local-match needs a deck file"};
            options.localMatchDeck = std::filesystem::path(*file);
        } else if (arg == "--players") {
            auto names = ParsePlayers(value());
            if (!names) return UsageError{"--players needs 1 to " + std::to_string(kMaxLocalPlayers) + " names separated by commas"};
            options.localMatchPlayers = std::move(*names);
        } else if (arg == "--seed") {
            const auto text = value();
            std::uint32_t seed = 0;
            const auto [end, error] = text ? std::from_chars(text->data(), text->data() + text->size(), seed)
                                           : std::from_chars_result{nullptr, std::errc::invalid_argument};
            if (error != std::errc() || end != text->data() + text->size()) return UsageError{"--seed needs a whole number"};
            options.seed = seed;
        } else if (arg == "--open-url") {
            const auto url = value();
            if (!url || url->empty()) return UsageError{"--open-url needs an address"};
            options.openUrl = std::string(*url);
        } else {
            return UsageError{"unknown option: " + std::string(arg)};
        }
    }
    if (!options.localMatchPlayers.empty() && !options.localMatchDeck) return UsageError{"--players works only with --local-match"};
    if (options.localMatchDeck && (options.firstScene || options.gallery)) {
        return UsageError{"--local-match opens its own scene (no --scene or --gallery with it)"};
    }
    if (options.screenshotFile && !options.headless) return UsageError{"--screenshot works only with --headless"};
    if (framesGiven && !options.headless) return UsageError{"--frames works only with --headless"};
    return options;
}

std::string ClientUsage() {
    return "usage: ludara [options]\n"
           "  --headless        run without a window (no display needed), on a simulated 60 Hz clock\n"
           "  --frames N        headless only: frames to run before exiting (default 60)\n"
           "  --data-dir DIR    data folder (default $XDG_DATA_HOME/ludara)\n"
           "  --settings FILE   settings file (default settings.json in the data folder)\n"
           "  --set KEY=VALUE   override one setting for this run (repeatable)\n"
           "  --gallery         open the engine's widget gallery instead of the game\n"
           "  --size WxH        window (or headless frame) size in pixels (default 1280x720)\n"
           "  --screenshot FILE headless only: save the last frame as PNG\n"
           "  --script FILE     run automation commands from FILE (- for standard input)\n"
           "  --automation-port PORT  take automation commands over TCP on 127.0.0.1\n"
           "  --scene NAME      start in this scene\n"
           "  --local-match DECKFILE  open a same-device match on a stored deck file\n"
           "  --players \"A,B\"   the players of --local-match, in seat order (default Jogador 1, Jogador 2)\n"
           "  --seed N          seed the same-device match's draws (replays a scripted match)\n"
           "  --open-url URL    the address the client was opened with (a login token in its query)\n"
           "  --help            this text\n";
}

} // namespace Tavo::Ludara
