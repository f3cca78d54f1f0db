#pragma once
// The preferences store: small int, float and string values by key, in the file "preferences"
// of the data folder. Reads come from memory (the file is read on first use, and again when the
// data folder changes); changes stay in memory until Save, which replaces the file atomically.
// A getter given a key that is missing or holds another type returns its default. Main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Setting a key replaces its value, whatever type it had.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store to its file; throws std::system_error when that fails.
    static void Save();

    static std::filesystem::path FilePath();
};

} // namespace Platform
