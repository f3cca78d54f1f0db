#pragma once
// File names of the storage classes are relative to the data folder. A name comes partly from
// outside (cached pictures are named after parts of their addresses), so a name that is absolute
// or climbs out with ".." is refused rather than joined.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Kelto {

class PersistentPath {
public:
    // The data folder joined with `fileName`; throws StorageError for a name that would leave it.
    static std::filesystem::path Resolve(std::string_view fileName);
    static std::string Combine(std::string_view first, std::string_view second);

    // Something other than a file (a folder, a device) holds the name: nothing can be read or
    // stored there, and deleting it could take more than one file.
    static bool IsNotAFile(const std::filesystem::path& path);
    // The whole file; none when it does not exist. Throws StorageError when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);
    // Replaces the file atomically, creating the data folder first; throws StorageError.
    static void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

} // namespace Kelto
