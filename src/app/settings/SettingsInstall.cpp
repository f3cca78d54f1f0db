#include "app/settings/SettingsInstall.h"

#include "app/settings/SettingsAddresses.h"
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
        // It needs the player's eye even while the log's echo is off.
        Platform::Log::Alert(Platform::LogLevel::Error, Platform::Log::TaggedLine(kTag, line));
        break;
    }
    }
    for (const std::string& key : loaded.unknownKeys) {
        Platform::Log::Warning(Platform::Log::TaggedLine(kTag, "unknown setting \"" + key + "\" in " + file.string() + " ignored"));
    }
}

// Every refused address reaches the terminal: the client would otherwise quietly use another host.
void Report(const AddressCheck& check) {
    for (const std::string& line : check.refused) Platform::Log::Alert(Platform::LogLevel::Warning, Platform::Log::TaggedLine(kTag, line));
    for (const std::string& line : check.completed) Platform::Log::Tagged(kTag, line);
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
    Report(CheckAddresses(loaded.settings));
    ClientSettings::SetCurrent(std::move(loaded.settings));
    return std::nullopt;
}

} // namespace Tavo::Ludara
