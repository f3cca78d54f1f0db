#include "app/persistence/LocalStorage.h"

#include <system_error>

namespace Kelto {

void LocalStorage::SaveBytes(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    PersistentPath::WriteFile(GetPersistentPath(fileName), bytes);
}

bool LocalStorage::Exists(std::string_view fileName) {
    std::error_code ignored;
    return std::filesystem::exists(GetPersistentPath(fileName), ignored);
}

void LocalStorage::DeleteFile(std::string_view fileName) {
    std::error_code ignored;
    const auto path = GetPersistentPath(fileName);
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
}

void LocalStorage::DeleteDirectory(std::string_view path) {
    std::error_code ignored;
    const auto folder = GetPersistentPath(path);
    if (std::filesystem::is_directory(folder, ignored)) std::filesystem::remove_all(folder, ignored);
}

void LocalStorage::CreateDirectory(std::string_view folderPath) {
    std::error_code error;
    std::filesystem::create_directories(GetPersistentPath(folderPath), error);
    if (error) throw StorageError("cannot create the folder " + std::string(folderPath) + ": " + error.message());
}

void LocalStorage::Move(std::string_view source, std::string_view destination) {
    std::error_code error;
    std::filesystem::rename(GetPersistentPath(source), GetPersistentPath(destination), error);
    if (error) {
        throw StorageError("cannot move " + std::string(source) + " to " + std::string(destination) + ": " +
                           error.message());
    }
}

std::vector<std::uint8_t> LocalStorage::ReadAllBytes(std::string_view file) {
    auto bytes = PersistentPath::ReadFile(GetPersistentPath(file));
    if (!bytes) throw StorageError("the file " + std::string(file) + " does not exist");
    return std::move(*bytes);
}

std::string LocalStorage::Combine(std::string_view path1, std::string_view path2) {
    return PersistentPath::Combine(path1, path2);
}

std::filesystem::path LocalStorage::GetPersistentPath(std::string_view fileName) {
    return PersistentPath::Resolve(fileName);
}

void LocalStorage::LogLoadError(std::string_view fileName, std::string_view error) {
    Platform::Log::Error("[LocalStorage.Load(" + std::string(fileName) + ")] " + std::string(error));
}

} // namespace Kelto
