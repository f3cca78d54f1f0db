#include "app/persistence/Storage.h"

namespace Kelto {

void Storage::SaveBytes(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    PersistentPath::WriteFile(GetPersistentPath(fileName), bytes);
}

void Storage::Delete(std::string_view fileName) {
    std::error_code ignored;
    std::filesystem::remove(GetPersistentPath(fileName), ignored);
}

bool Storage::Exists(std::string_view fileName) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(GetPersistentPath(fileName), ignored);
}

std::vector<std::uint8_t> Storage::ReadAllBytes(std::string_view file) {
    auto bytes = PersistentPath::ReadFile(GetPersistentPath(file));
    if (!bytes) throw StorageError("[StorageManager.ReadAllBytes] não existe -> " + GetPersistentPath(file).string());
    return std::move(*bytes);
}

std::filesystem::path Storage::GetPersistentPath(std::string_view fileName) {
    return PersistentPath::Resolve(fileName);
}

void Storage::WrongType() { throw StorageError("!!! ERRO !!! ManagerStorage - Tipo errado"); }

void Storage::NoForm(std::string_view format) {
    throw StorageError("!!! ERRO !!! ManagerStorage - Este tipo não tem forma " + std::string(format));
}

void Storage::NoSuchPreferenceType() {
    throw StorageError("!!! ERRO !!! ManagerStorage - Não existe esse tipo no Preferences");
}

void Storage::NotConvertible(std::string_view fileName) {
    throw StorageError("!!! ERRO !!! ManagerStorage - O valor de " + std::string(fileName) +
                       " no Preferences é de outro tipo");
}

void Storage::LogBinaryFailure(std::string_view fileName, std::string_view error) {
    Platform::Log::Error("[StorageManager.Load(" + std::string(fileName) + ")] " + std::string(error));
}

} // namespace Kelto
