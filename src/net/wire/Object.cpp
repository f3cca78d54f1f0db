/*
 * Implements a keyed table of wire values with typed getters. The getters look a key up through
 * Find and then check the stored kind, mostly by way of ReadInteger and ReadKind. An absent key
 * gives nullopt silently, while a value of the wrong kind or out of range gives nullopt and a
 * logged warning. Getters return copies, whereas Find exposes the stored value itself.
 */
#include "net/wire/Object.h"

#include <limits>

#include "net/wire/Value.h"
#include "platform/core/Log.h"

namespace Tavo::Wire {
namespace {

void LogMismatch(std::string_view key, std::string_view expected, const Value& found) {
    Platform::Log::Warning(Platform::Log::TaggedLine(
        "Wire::Object", "\"" + std::string(key) + "\": expected " + std::string(expected) + ", found " +
                            std::string(found.KindName())));
}

// Integers are held as int64 whatever width is asked for, so narrowing is decided here. A stored
// 300 fails GetByte, whose maximum is 255, but passes GetShort. An out-of-range number is reported
// like a wrong kind, never truncated.
template <typename T>
std::optional<T> ReadInteger(const Object& object, std::string_view key, std::string_view expected) {
    const Value* value = object.Find(key);
    if (value == nullptr) return std::nullopt;
    if (const auto* number = value->As<std::int64_t>()) {
        if (*number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            *number <= static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(*number);
        }
    }
    LogMismatch(key, expected, *value);
    return std::nullopt;
}

// Matches the stored kind exactly, without conversion. A key holding nil counts as present, so it
// is logged as a mismatch and not treated as absent.
template <typename T>
std::optional<T> ReadKind(const Object& object, std::string_view key, std::string_view expected) {
    const Value* value = object.Find(key);
    if (value == nullptr) return std::nullopt;
    if (const auto* typed = value->As<T>()) return *typed;
    LogMismatch(key, expected, *value);
    return std::nullopt;
}

} // namespace

Object::Object(std::initializer_list<std::pair<const std::string, Value>> entries) : entries_(entries) {}

// Overwrites an existing entry, and returns the table so that calls can be chained.
Object& Object::Put(std::string key, Value value) {
    entries_.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

// Removing a key that is not there does nothing.
void Object::Remove(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
}

bool Object::Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// The pointer refers into this table, so it must not be used after its entry is removed or the
// table is destroyed. Null means absent; a stored nil still gives a pointer.
const Value* Object::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> Object::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

std::optional<std::uint8_t> Object::GetByte(std::string_view key) const {
    return ReadInteger<std::uint8_t>(*this, key, "byte");
}
std::optional<std::int16_t> Object::GetShort(std::string_view key) const {
    return ReadInteger<std::int16_t>(*this, key, "short");
}
std::optional<std::int32_t> Object::GetInt(std::string_view key) const {
    return ReadInteger<std::int32_t>(*this, key, "int");
}
std::optional<std::int64_t> Object::GetLong(std::string_view key) const {
    return ReadInteger<std::int64_t>(*this, key, "long");
}

std::optional<double> Object::GetDouble(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (const auto* number = value->As<double>()) return *number;
    // Whole numbers are accepted too, so an integer 3 reads as 3.0. The reverse does not hold:
    // GetInt refuses a stored 3.0. Integers beyond 2^53 may be rounded.
    if (const auto* integer = value->As<std::int64_t>()) return static_cast<double>(*integer);
    LogMismatch(key, "float", *value);
    return std::nullopt;
}

std::optional<bool> Object::GetBool(std::string_view key) const { return ReadKind<bool>(*this, key, "bool"); }

std::optional<std::string> Object::GetString(std::string_view key) const {
    return ReadKind<std::string>(*this, key, "string");
}

std::optional<Object> Object::GetObject(std::string_view key) const { return ReadKind<Object>(*this, key, "map"); }

// One unsuitable element rejects the whole list, so callers never get a shortened one: [1,
// 5000000000] gives nullopt because the second number exceeds int32. An empty array is valid and
// gives an empty vector.
std::optional<std::vector<std::int32_t>> Object::GetIntArray(std::string_view key) const {
    const auto array = ReadKind<Array>(*this, key, "int array");
    if (!array) return std::nullopt;
    std::vector<std::int32_t> numbers;
    numbers.reserve(array->size());
    for (const Value& element : *array) {
        const auto* number = element.As<std::int64_t>();
        if (number == nullptr || *number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::int32_t>::max()) {
            LogMismatch(key, "int array element", element);
            return std::nullopt;
        }
        numbers.push_back(static_cast<std::int32_t>(*number));
    }
    return numbers;
}

// Follows the same rule as GetIntArray: a single element that is not a map discards the list. The
// returned tables are copies, so editing them leaves this one unchanged.
std::optional<std::vector<Object>> Object::GetObjectArray(std::string_view key) const {
    const auto array = ReadKind<Array>(*this, key, "object array");
    if (!array) return std::nullopt;
    std::vector<Object> objects;
    objects.reserve(array->size());
    for (const Value& element : *array) {
        const auto* object = element.As<Object>();
        if (object == nullptr) {
            LogMismatch(key, "object array element", element);
            return std::nullopt;
        }
        objects.push_back(*object);
    }
    return objects;
}

bool Object::operator==(const Object& other) const { return entries_ == other.entries_; }

} // namespace Tavo::Wire
