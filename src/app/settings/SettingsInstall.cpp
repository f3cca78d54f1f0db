#include "app/settings/SettingsInstall.h"

#include <cstdio>

#include "app/settings/SettingsFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

constexpr std::string_view kTag = "ClientSettings";

void Report(const SettingsFile::Result& loaded, const std::filesystem::path& file) {
    switch (loaded.outcome) {
    case SettingsFile::Outcome::Loaded:
        Platform::Log::Tagged(kTag, "settings read from " + file.string());
        break;
    case SettingsFile::Outcome::Created:
        Platform::Log::Tagged(kTag, "settings file created with the defaults: " + file.string());
        break;
    case SettingsFile::Outcome::NotCreated:
        Platform::Log::Warning(Platform::Log::TaggedLine(kTag, loaded.problem + "; using the default settings"));
        break;
    case SettingsFile::Outcome::Malformed: {
        const std::string line = "settings file not used (" + loaded.problem + "); using the defaults, the file is left as it is";
        Platform::Log::Error(Platform::Log::TaggedLine(kTag, line));
        // Also straight to stderr: the log's echo may be off, and this needs the player's eye.
        std::fprintf(stderr, "ludara: %s\n", line.c_str());
        break;
    }
    }
    for (const std::string& key : loaded.unknownKeys) {
        Platform::Log::Warning(Platform::Log::TaggedLine(kTag, "unknown setting \"" + key + "\" in " + file.string() + " ignored"));
    }
}

} // namespace

std::optional<std::string> InstallClientSettings(const std::optional<std::filesystem::path>& file,
                                                 const std::vector<SettingOverride>& overrides) {
    const std::filesystem::path path = file ? *file : Platform::DataFolder::Get() / SettingsFile::kFileName;
    SettingsFile::Result loaded = SettingsFile::Load(path);
    Report(loaded, path);
    for (const SettingOverride& setting : overrides) {
        const std::string error = loaded.settings.ApplyOverride(setting.key, setting.value);
        if (!error.empty()) return "--set " + setting.key + "=" + setting.value + ": " + error;
    }
    ClientSettings::SetCurrent(std::move(loaded.settings));
    return std::nullopt;
}

} // namespace Tavo::Ludara
