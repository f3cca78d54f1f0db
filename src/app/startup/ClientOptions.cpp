#include "app/startup/ClientOptions.h"

#include <charconv>

namespace Tavo::Ludara {
namespace {

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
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
           "  --help            this text\n";
}

} // namespace Tavo::Ludara
