#pragma once
// The client's command line. Parsing never exits the process: it returns the options or a usage
// error for main to print (exit code 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/settings/SettingsInstall.h"

namespace Tavo::Ludara {

struct ClientOptions {
    bool headless = false;
    bool showHelp = false;
    std::optional<std::filesystem::path> dataDir;
    // Headless runs without a script stop after this many frames of simulated time.
    int headlessFrames = 60;
    // --settings FILE: the settings file instead of settings.json in the data folder.
    std::optional<std::filesystem::path> settingsFile;
    // --set KEY=VALUE, in command-line order; each key is a known setting.
    std::vector<SettingOverride> settingOverrides;
    // --gallery: open the engine's widget gallery instead of the game.
    bool gallery = false;
    // --screenshot FILE (headless only): the last frame saved as PNG.
    std::optional<std::filesystem::path> screenshotFile;
    // --size WIDTHxHEIGHT: the window's (or the headless frame's) size in pixels.
    int width = 1280;
    int height = 720;
    // --script FILE ("-" for standard input): automation commands to run, answers on stdout.
    std::optional<std::filesystem::path> scriptFile;
    // --automation-port PORT: automation commands over TCP on 127.0.0.1.
    std::optional<std::uint16_t> automationPort;
    // --scene NAME: the first scene instead of the client's own.
    std::optional<std::string> firstScene;
    // --local-match DECKFILE: open a same-device match on that deck file at once.
    std::optional<std::filesystem::path> localMatchDeck;
    // --players "A,B,C": the seated players of --local-match, in seat order (empty: two default names).
    std::vector<std::string> localMatchPlayers;
    // --seed N: the seed of the same-device draws, so that a scripted match plays the same way again.
    std::optional<std::uint32_t> seed;
    // --open-url URL: the address the client was opened with (the desktop hands over ludara://
    // addresses this way); the login screen reads a token from it.
    std::string openUrl;
};

struct UsageError {
    std::string message;
};

using ParsedOptions = std::variant<ClientOptions, UsageError>;

ParsedOptions ParseClientOptions(const std::vector<std::string_view>& args);

std::string ClientUsage();

} // namespace Tavo::Ludara
