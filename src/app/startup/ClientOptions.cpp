#include "app/startup/ClientOptions.h"

#include <charconv>

#include "app/settings/ClientSettings.h"

namespace Tavo::Ludara {
namespace {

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

} // namespace

ParsedOptions ParseClientOptions(const std::vector<std::string_view>& args) {
    ClientOptions options;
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
        } else if (arg == "--settings") {
            const auto file = value();
            if (!file || file->empty()) return UsageError{"--settings needs a file"};
            options.settingsFile = std::filesystem::path(*file);
        } else if (arg == "--set") {
            auto setting = ParseOverride(value());
            if (auto* error = std::get_if<UsageError>(&setting)) return std::move(*error);
            options.settingOverrides.push_back(std::get<SettingOverride>(std::move(setting)));
        } else {
            return UsageError{"unknown option: " + std::string(arg)};
        }
    }
    return options;
}

std::string ClientUsage() {
    return "usage: ludara [options]\n"
           "  --headless        run without a window, on a simulated 60 Hz clock\n"
           "  --frames N        headless only: frames to run before exiting (default 60)\n"
           "  --data-dir DIR    data folder (default $XDG_DATA_HOME/ludara)\n"
           "  --settings FILE   settings file (default settings.json in the data folder)\n"
           "  --set KEY=VALUE   override one setting for this run (repeatable)\n"
           "  --help            this text\n";
}

} // namespace Tavo::Ludara
