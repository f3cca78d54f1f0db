#pragma once
// The studio's key-value table of small settings (volumes, mutes): float, bool or string values
// by key, read from "localdata.sav" in the data folder on first use and written whole after
// every change. A table belongs to the data folder it was read from: when the folder changes,
// the next call reads the new folder's file. A file that does not read is kept beside it as
// "localdata.sav.damaged"; a folder in its place is reported once and never written. Main thread.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/nrbf/TableCodecs.h"

namespace Kelto {

class LocalData {
public:
    static constexpr std::string_view FILE_NAME = "localdata.sav";
    // A file that does not read is moved to its name with this suffix (replacing an older one).
    static constexpr std::string_view DAMAGED_SUFFIX = ".damaged";

    // The stored value; for a missing key or a value of another type, the log receives
    // "[Kelto.LocalData.Get(key)] " and the reason, and T's empty value comes back.
    template <typename T>
    static T Get(std::string_view key) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                      "the table holds float, bool and string values");
        const Platform::Nrbf::BoxedValue* value = Table().Find(key);
        if (value == nullptr) {
            LogGetError(key, "a chave não existe");
        } else if (const T* typed = std::get_if<T>(value)) {
            return *typed;
        } else {
            LogGetError(key, "o valor guardado é de outro tipo");
        }
        return T{};
    }

    // Inserts or replaces (the type may change), then saves the whole table; a file that cannot
    // be written throws StorageError, and the previous file stays as it was.
    static void Set(std::string_view key, float value);
    static void Set(std::string_view key, bool value);
    static void Set(std::string_view key, const std::string& value);
    static void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

    static bool HasKey(std::string_view key);
    // No effect on the table when the key is absent; saves either way.
    static void DeleteKeya(std::string_view key);
    // Deletes the file and forgets the table; the next call starts empty.
    static void DeleteAll();

private:
    static Platform::Nrbf::ObjectTable& Table();
    static void Put(std::string_view key, Platform::Nrbf::BoxedValue value);
    static void Save();
    static void LogGetError(std::string_view key, std::string_view reason);
};

} // namespace Kelto
