#pragma once
// The deck catalogue's file store: always the binary format, names relative to the data folder
// (Load may take a full path), plus the folder operations the catalogue needs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/persistence/PersistentPath.h"
#include "app/persistence/StorageError.h"
#include "platform/core/Log.h"
#include "platform/nrbf/Codec.h"

namespace Kelto {

class LocalStorage {
public:
    // Replaces the file with the value's stream; throws StorageError when it cannot be written.
    template <typename T>
    static void Save(std::string_view fileName, const T& obj) {
        PersistentPath::WriteFile(GetPersistentPath(fileName), Platform::Nrbf::Encode(obj));
    }
    static void SaveBytes(std::string_view fileName, std::span<const std::uint8_t> bytes);

    // None for a missing file, silently; none with the reason in the log for a file that cannot
    // be read or does not hold a T.
    template <typename T>
    static std::optional<T> Load(std::string_view fileName, bool isFullPath = false) {
        try {
            const std::filesystem::path path = isFullPath ? std::filesystem::path(fileName) : GetPersistentPath(fileName);
            const auto bytes = PersistentPath::ReadFile(path);
            if (!bytes) return std::nullopt;
            Platform::Nrbf::Result<T> value = Platform::Nrbf::Decode<T>(*bytes);
            if (value) return std::move(value).Value();
            LogLoadError(fileName, value.Error());
        } catch (const StorageError& error) {
            LogLoadError(fileName, error.what());
        }
        return std::nullopt;
    }

    // True for a file or a folder.
    static bool Exists(std::string_view fileName);
    static void DeleteFile(std::string_view fileName);
    // With its content; nothing when the folder does not exist.
    static void DeleteDirectory(std::string_view path);
    // With any missing parents; no error when it exists. Throws StorageError.
    static void CreateDirectory(std::string_view folderPath);
    // Throws StorageError.
    static void Move(std::string_view source, std::string_view destination);
    static std::vector<std::uint8_t> ReadAllBytes(std::string_view file);
    static std::string Combine(std::string_view path1, std::string_view path2);
    static std::filesystem::path GetPersistentPath(std::string_view fileName);

private:
    static void LogLoadError(std::string_view fileName, std::string_view error);
};

} // namespace Kelto
