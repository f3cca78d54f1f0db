#include "platform/storage/Preferences.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace Platform {
namespace {

using Stored = std::variant<int, float, std::string>;
using Store = std::map<std::string, Stored, std::less<>>;

struct State {
    std::optional<std::filesystem::path> loadedFrom;
    Store values;
};

State& Current() {
    static State state;
    return state;
}

// File form: {"key": {"int": 1}, "other": {"float": 0.5}, "name": {"string": "x"}}.
Store Parse(const std::string& text) {
    Store values;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning(Log::TaggedLine("Preferences", "the preferences file is unreadable; starting empty"));
        return values;
    }
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || entry.size() != 1) continue;
        if (entry.contains("int") && entry["int"].is_number_integer()) {
            values[key] = entry["int"].get<int>();
        } else if (entry.contains("float") && entry["float"].is_number()) {
            values[key] = entry["float"].get<float>();
        } else if (entry.contains("string") && entry["string"].is_string()) {
            values[key] = entry["string"].get<std::string>();
        }
    }
    return values;
}

Store& Values() {
    State& state = Current();
    const std::filesystem::path path = Preferences::FilePath();
    if (state.loadedFrom != path) {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        state.values = in.is_open() ? Parse(text) : Store{};
        state.loadedFrom = path;
    }
    return state.values;
}

template <typename T>
std::optional<T> Typed(std::string_view key) {
    const Store& values = Values();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    const T* value = std::get_if<T>(&found->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

void Put(std::string_view key, Stored value) { Values().insert_or_assign(std::string(key), std::move(value)); }

} // namespace

std::filesystem::path Preferences::FilePath() { return DataFolder::Get() / kFileName; }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Typed<int>(key).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Typed<float>(key).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Typed<std::string>(key).value_or(std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    Store& values = Values();
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

void Preferences::DeleteAll() { Values().clear(); }

void Preferences::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : Values()) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = {{"int", *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            document[key] = {{"float", *real}};
        } else {
            document[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    DataFolder::Ensure();
    AtomicFile::Write(FilePath(), document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Platform
