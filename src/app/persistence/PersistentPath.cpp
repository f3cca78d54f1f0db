#include "app/persistence/PersistentPath.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "app/persistence/StorageError.h"
#include "platform/core/DataFolder.h"
#include "platform/storage/AtomicFile.h"

namespace Kelto {

std::filesystem::path PersistentPath::Resolve(std::string_view fileName) {
    const std::filesystem::path relative(fileName);
    bool escapes = fileName.empty() || relative.is_absolute() || relative.has_root_name();
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (escapes) throw StorageError("the name '" + std::string(fileName) + "' leaves the data folder");
    return Platform::DataFolder::Get() / relative;
}

std::string PersistentPath::Combine(std::string_view first, std::string_view second) {
    return (std::filesystem::path(first) / std::filesystem::path(second)).string();
}

bool PersistentPath::IsNotAFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const auto kind = std::filesystem::status(path, ignored);
    return std::filesystem::exists(kind) && !std::filesystem::is_regular_file(kind);
}

std::optional<std::vector<std::uint8_t>> PersistentPath::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, error)) {
        throw StorageError("cannot read " + path.string());
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw StorageError("cannot read " + path.string());
    return bytes;
}

void PersistentPath::WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Platform::DataFolder::Ensure();
    try {
        Platform::AtomicFile::Write(path, bytes);
    } catch (const std::system_error& error) {
        throw StorageError(error.what());
    }
}

} // namespace Kelto
