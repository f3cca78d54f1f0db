#pragma once
// The application's private data folder: settings, the log, stored files and downloaded decks.
// It is $XDG_DATA_HOME/ludara (or ~/.local/share/ludara) unless the command line chooses one.

#include <filesystem>

namespace Platform {

class DataFolder {
public:
    static std::filesystem::path Default();

    // The folder in use for this run (Default() until Set is called). Main thread.
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path folder);

    // Creates the folder in use when missing; false when that is not possible.
    static bool Ensure();
};

} // namespace Platform
