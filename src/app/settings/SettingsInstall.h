#pragma once
// Start-up step that puts this run's settings in place: the settings file (created, loaded or
// reported as malformed), then the command line's --set overrides.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tavo::Ludara {

struct SettingOverride {
    std::string key;
    std::string value;
};

// Loads `file` (settings.json in the data folder when none is given), applies the overrides in
// order, mends the addresses (SettingsAddresses) and makes the result ClientSettings::Current().
// Problems with the file or an address are written to the log and to stderr, once, and the
// defaults are used. Returns the usage error of an override whose value does not fit its
// setting, without changing the current settings.
std::optional<std::string> InstallClientSettings(const std::optional<std::filesystem::path>& file,
                                                 const std::vector<SettingOverride>& overrides);

} // namespace Tavo::Ludara
