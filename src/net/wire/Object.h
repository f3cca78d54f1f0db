#pragma once
// The typed key-value object that every request, response and variable table travels in (a
// MessagePack map with string keys). Each typed getter checks the kind and the range of what it
// reads: a key that is absent gives the absent value quietly, a value of the wrong kind or out of
// range gives the absent value and one log line. Game code never sees an exception from here.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::Wire {

class Value;

class Object {
public:
    Object() = default;
    Object(std::initializer_list<std::pair<const std::string, Value>> entries);

    // Sets or replaces; a nil value is stored as nil (in variable tables nil means "remove").
    Object& Put(std::string key, Value value);
    void Remove(std::string_view key);
    bool Contains(std::string_view key) const;
    // The stored value, or null when the key is absent.
    const Value* Find(std::string_view key) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> Keys() const;

    using Entries = std::map<std::string, Value, std::less<>>;
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

    // 0..255
    std::optional<std::uint8_t> GetByte(std::string_view key) const;
    std::optional<std::int16_t> GetShort(std::string_view key) const;
    std::optional<std::int32_t> GetInt(std::string_view key) const;
    std::optional<std::int64_t> GetLong(std::string_view key) const;
    // A float64, or an integer read as one (other languages write 3 for 3.0).
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    // Every element must be an integer in the int range, or the whole array is refused.
    std::optional<std::vector<std::int32_t>> GetIntArray(std::string_view key) const;
    // Every element must be a map, or the whole array is refused.
    std::optional<std::vector<Object>> GetObjectArray(std::string_view key) const;
    std::optional<Object> GetObject(std::string_view key) const;

    bool operator==(const Object& other) const;

private:
    Entries entries_;
};

} // namespace Tavo::Wire

// Value completes the types above; whoever includes this header can use them at once.
#include "net/wire/Value.h"
