#pragma once
// File and preference access by a name relative to the data folder, in one of three formats.
// Binary needs Platform::Nrbf::Codec<T> (include the record's Nrbf header), Json needs the
// record's JSON members. Files are replaced atomically: a failed save leaves the old file.

#include <climits>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/persistence/FormatType.h"
#include "app/persistence/PersistentPath.h"
#include "app/persistence/StorageError.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "platform/nrbf/Codec.h"
#include "platform/storage/Preferences.h"

namespace Kelto {

// Whether a type has a binary form (a Codec specialisation) or a JSON form.
template <typename T>
concept BinaryStorable = requires(const T& value, const Platform::Nrbf::Graph& graph) {
    Platform::Nrbf::Codec<T>::Write(value);
    Platform::Nrbf::Codec<T>::Read(graph);
};
template <typename T>
concept JsonStorable = Platform::Json::MappedRecord<T> || std::is_arithmetic_v<T> ||
                       std::is_same_v<T, std::string> || Platform::Json::IsVector<T>::value;

class Storage {
public:
    // Binary: the value's stream; Json: its JSON text; Preferences: an int, float or string under
    // `fileName` as key, then the store is flushed. Throws StorageError for a file that cannot be
    // written, a type the preferences store cannot hold or a format outside FormatType.
    template <typename T>
    static void Save(std::string_view fileName, const T& obj, FormatType type);
    // Binary with raw bytes: written as they are.
    static void SaveBytes(std::string_view fileName, std::span<const std::uint8_t> bytes);

    // Binary: none for a missing file (logged as information) or one that does not hold a T
    // (logged as an error). Json: throws StorageError for a missing or malformed file.
    // Preferences: the probe described at LoadPreference; throws StorageError when the stored
    // value is of another type than T or T is not int, float or string.
    template <typename T>
    static std::optional<T> Load(std::string_view fileName, FormatType type);

    static void Delete(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    static std::vector<std::uint8_t> ReadAllBytes(std::string_view file);
    static std::filesystem::path GetPersistentPath(std::string_view fileName);

private:
    static constexpr int kIntSentinel = INT_MAX;
    static constexpr std::string_view kStringSentinel = "XXXXXX";
    static constexpr float kFloatSentinel = FLT_MAX;

    [[noreturn]] static void WrongType();
    [[noreturn]] static void NoForm(std::string_view format);
    [[noreturn]] static void NoSuchPreferenceType();
    [[noreturn]] static void NotConvertible(std::string_view fileName);
    static void LogBinaryFailure(std::string_view fileName, std::string_view error);

    template <typename T>
    static constexpr bool kPreferenceType =
        std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

    template <typename T>
    static void SavePreference(std::string_view key, const T& obj);
    template <typename T>
    static T LoadPreference(std::string_view key);
    template <typename T>
    static std::optional<T> LoadBinary(std::string_view fileName);
    template <typename T>
    static T LoadJson(std::string_view fileName);
};

template <typename T>
void Storage::Save(std::string_view fileName, const T& obj, FormatType type) {
    switch (type) {
    case FormatType::Binary:
        if constexpr (BinaryStorable<T>) {
            const std::vector<std::uint8_t> bytes = Platform::Nrbf::Encode(obj);
            return PersistentPath::WriteFile(GetPersistentPath(fileName), bytes);
        } else {
            static_assert(JsonStorable<T>, "no stored form: include the record's Nrbf header");
            NoForm("binary");
        }
    case FormatType::Json:
        if constexpr (JsonStorable<T>) {
            const std::string text = Platform::Json::ToJson(obj);
            return PersistentPath::WriteFile(
                GetPersistentPath(fileName), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        } else {
            NoForm("JSON");
        }
    case FormatType::Preferences: return SavePreference(fileName, obj);
    }
    WrongType();
}

template <typename T>
std::optional<T> Storage::Load(std::string_view fileName, FormatType type) {
    switch (type) {
    case FormatType::Binary:
        if constexpr (BinaryStorable<T>) {
            return LoadBinary<T>(fileName);
        } else {
            static_assert(JsonStorable<T>, "no stored form: include the record's Nrbf header");
            NoForm("binary");
        }
    case FormatType::Json:
        if constexpr (JsonStorable<T>) return LoadJson<T>(fileName);
        else NoForm("JSON");
    case FormatType::Preferences: return LoadPreference<T>(fileName);
    }
    WrongType();
}

template <typename T>
void Storage::SavePreference(std::string_view key, const T& obj) {
    if constexpr (std::is_same_v<T, int>) {
        Platform::Preferences::SetInt(key, obj);
    } else if constexpr (std::is_same_v<T, float>) {
        Platform::Preferences::SetFloat(key, obj);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Platform::Preferences::SetString(key, obj);
    } else {
        NoSuchPreferenceType();
    }
    try {
        Platform::Preferences::Save();
    } catch (const std::system_error& error) {
        throw StorageError(error.what());
    }
}

// The store is asked for an int (sentinel INT_MAX), then a string ("XXXXXX"), then a float
// (FLT_MAX); the first answer other than its sentinel is the value, so a stored sentinel reads
// as missing. A missing key is stored as T's empty value (0, "" or 0.0) and that is returned.
template <typename T>
T Storage::LoadPreference(std::string_view key) {
    using Platform::Preferences;
    if (const int number = Preferences::GetInt(key, kIntSentinel); number != kIntSentinel) {
        if constexpr (std::is_same_v<T, int>) return number;
    } else if (std::string text = Preferences::GetString(key, kStringSentinel); text != kStringSentinel) {
        if constexpr (std::is_same_v<T, std::string>) return text;
    } else if (const float real = Preferences::GetFloat(key, kFloatSentinel); real != kFloatSentinel) {
        if constexpr (std::is_same_v<T, float>) return real;
    } else {
        if constexpr (!kPreferenceType<T>) NoSuchPreferenceType();
        else {
            Save(key, T{}, FormatType::Preferences);
            return T{};
        }
    }
    if constexpr (!kPreferenceType<T>) NoSuchPreferenceType();
    else NotConvertible(key);
}

template <typename T>
std::optional<T> Storage::LoadBinary(std::string_view fileName) {
    try {
        const std::filesystem::path path = GetPersistentPath(fileName);
        const auto bytes = PersistentPath::ReadFile(path);
        if (!bytes) {
            Platform::Log::Info("[StorageManager.Load] não existe -> " + path.string());
            return std::nullopt;
        }
        Platform::Nrbf::Result<T> value = Platform::Nrbf::Decode<T>(*bytes);
        if (!value) {
            LogBinaryFailure(fileName, value.Error());
            return std::nullopt;
        }
        return std::move(value).Value();
    } catch (const StorageError& error) {
        LogBinaryFailure(fileName, error.what());
        return std::nullopt;
    }
}

template <typename T>
T Storage::LoadJson(std::string_view fileName) {
    const std::filesystem::path path = GetPersistentPath(fileName);
    const auto bytes = PersistentPath::ReadFile(path);
    if (!bytes) throw StorageError("[StorageManager.Load(" + std::string(fileName) + ")] não existe -> " + path.string());
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto value = Platform::Json::FromJson<T>(text);
    if (!value) throw StorageError("[StorageManager.Load(" + std::string(fileName) + ")] " + value.Error());
    return std::move(value).Value();
}

} // namespace Kelto
