#pragma once
// One value of the wire's typed key-value objects: nil, bool, an integer, a float64, a string,
// an array or a map with string keys. Integers of every MessagePack width are kept as a signed
// 64-bit number; only an unsigned number above the signed range keeps the unsigned form, so a
// getter can tell that it does not fit.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "net/wire/Array.h"
#include "net/wire/Object.h"

namespace Tavo::Wire {

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : storage_(value) {}
    Value(int value) : storage_(std::int64_t{value}) {}
    Value(std::int64_t value) : storage_(value) {}
    Value(std::uint64_t value);
    Value(double value) : storage_(value) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(std::string_view value) : storage_(std::string(value)) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(Array value) : storage_(std::move(value)) {}
    Value(Object value) : storage_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    template <typename T>
    const T* As() const { return std::get_if<T>(&storage_); }
    const Storage& storage() const { return storage_; }

    // The kind's name for log lines: "nil", "bool", "integer", "float", "string", "array", "map".
    std::string_view KindName() const;

    bool operator==(const Value& other) const { return storage_ == other.storage_; }

private:
    Storage storage_;
};

} // namespace Tavo::Wire
