#include "app/persistence/LocalData.h"

#include <filesystem>
#include <optional>

#include "app/persistence/Storage.h"
#include "platform/core/Log.h"

namespace Kelto {
namespace {

struct State {
    std::optional<std::filesystem::path> loadedFrom;
    Platform::Nrbf::ObjectTable table;
    // Something other than a file holds the name: reported once when read, never written.
    bool blocked = false;
};

State& Current() {
    static State state;
    return state;
}

// A file that no longer reads is kept beside it for whoever wants to look into it or mend it,
// since the next change replaces it with the defaults.
void KeepDamaged(const std::filesystem::path& path) {
    const std::filesystem::path kept = path.string() + std::string(LocalData::DAMAGED_SUFFIX);
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    Platform::Log::Error("[Kelto.LocalData] " + path.string() + " could not be read and starts again from the defaults; " +
                         (error ? "it could not be kept: " + error.message() : "it is kept as " + kept.string()));
}

} // namespace

Platform::Nrbf::ObjectTable& LocalData::Table() {
    State& state = Current();
    const std::filesystem::path path = Storage::GetPersistentPath(FILE_NAME);
    if (state.loadedFrom != path) {
        // A missing or corrupt file gives an empty table (the load logs why); the next change
        // then replaces the file.
        state.blocked = PersistentPath::IsNotAFile(path);
        std::optional<Platform::Nrbf::ObjectTable> read;
        if (state.blocked) {
            Platform::Log::Error("[StorageManager.Load(" + std::string(FILE_NAME) + ")] " + path.string() + " is not a file");
        } else {
            read = Storage::Load<Platform::Nrbf::ObjectTable>(FILE_NAME, FormatType::Binary);
            std::error_code ignored;
            if (!read && std::filesystem::exists(path, ignored)) KeepDamaged(path);
        }
        state.table = std::move(read).value_or(Platform::Nrbf::ObjectTable{});
        state.loadedFrom = path;
    }
    return state.table;
}

void LocalData::Put(std::string_view key, Platform::Nrbf::BoxedValue value) {
    Table().Set(std::string(key), std::move(value));
    Save();
}

void LocalData::Set(std::string_view key, float value) { Put(key, value); }
void LocalData::Set(std::string_view key, bool value) { Put(key, value); }
void LocalData::Set(std::string_view key, const std::string& value) { Put(key, value); }

bool LocalData::HasKey(std::string_view key) { return Table().Contains(key); }

void LocalData::DeleteKeya(std::string_view key) {
    Table().Erase(key);
    Save();
}

void LocalData::DeleteAll() {
    const std::filesystem::path path = Storage::GetPersistentPath(FILE_NAME);
    Storage::Delete(FILE_NAME);
    Current().loadedFrom.reset();
    Current().table = {};
    Platform::Log::Error("[Kelto.LocalData.DeleteAll] Arquivo deletado com sucesso: " + path.string());
}

void LocalData::Save() {
    if (!Current().blocked) Storage::Save(FILE_NAME, Current().table, FormatType::Binary);
}

void LocalData::LogGetError(std::string_view key, std::string_view reason) {
    Platform::Log::Error("[Kelto.LocalData.Get(" + std::string(key) + ")] " + std::string(reason));
}

} // namespace Kelto
