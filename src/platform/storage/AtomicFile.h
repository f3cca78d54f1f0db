#pragma once
// Replacing a file so that a crash or a full disk in the middle leaves the previous file whole:
// the new content goes to a temporary file in the same folder, is flushed to the disk, and is
// then renamed over the old name (a rename within one file system is all or nothing). Only a
// kill between the two leaves the temporary file ("<name>.tmp-XXXXXX"); RemoveLeftovers, run at
// each start, takes those away.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Platform {

class AtomicFile {
public:
    // Throws std::system_error when the file cannot be written; the old file is then untouched
    // and no temporary file is left behind.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void Write(const std::filesystem::path& path, std::string_view text);

    // Deletes the temporary files that writes cut short by a kill left anywhere under `folder`,
    // those older than `age` (younger ones may belong to a write still going). Returns how many.
    static std::size_t RemoveLeftovers(const std::filesystem::path& folder, std::chrono::seconds age);
};

} // namespace Platform
