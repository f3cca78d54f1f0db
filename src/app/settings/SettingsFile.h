#pragma once
// The settings file (settings.json in the data folder unless --settings names another): created
// with the defaults when missing; a file that cannot be read or parsed keeps the defaults for
// this run and is left exactly as it is, so a hand edit with a typo is never lost.

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/ClientSettings.h"

namespace Tavo::Ludara {

class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.json";

    enum class Outcome {
        Loaded,      // read from the file
        Created,     // the file was missing and now holds the defaults
        NotCreated,  // the file was missing and could not be written; defaults in use
        Malformed,   // unreadable or not valid settings; defaults in use, file untouched
    };

    struct Result {
        ClientSettings settings;
        Outcome outcome = Outcome::Loaded;
        // What went wrong (NotCreated, Malformed); "" otherwise.
        std::string problem;
        // Members of the file that name no setting (ignored; most likely typos).
        std::vector<std::string> unknownKeys;
    };

    static Result Load(const std::filesystem::path& file);
};

} // namespace Tavo::Ludara
