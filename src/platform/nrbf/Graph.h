#pragma once
// The object graph a stream holds, as the reader builds it: classes with their member names and
// values, strings, arrays and primitive values. Objects refer to each other by id; the reader has
// checked that every id exists and that no object reaches itself, so walking a graph terminates.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/Enums.h"

namespace Platform::Nrbf {

using ObjectId = std::int32_t;

struct Null {
    bool operator==(const Null&) const = default;
};
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
// Kept as the format writes it: the decimal's text, so no digit is lost.
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};
// 62 bits of ticks (100 ns since 0001-01-01) and 2 bits of kind (0 unspecified, 1 UTC, 2 local).
struct DateTime {
    std::int64_t ticks = 0;
    std::uint8_t kind = 0;
    bool operator==(const DateTime&) const = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
struct Ref {
    ObjectId id = 0;
    bool operator==(const Ref&) const = default;
};

// A member's or an array element's value. Strings, classes and arrays are objects of the graph
// and appear here as a Ref.
using Value = std::variant<Null, bool, std::uint8_t, std::int8_t, Char, std::int16_t, std::uint16_t,
                           std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                           Decimal, DateTime, TimeSpan, Ref>;

// What a value is, in words, for error texts ("Int32", "null", "object 7").
std::string DescribeKind(const Value& value);
// The format's code for a primitive value; None for Null and Ref.
PrimitiveType PrimitiveTypeOf(const Value& value);

// Shared by every object of the same class: written once, referred to by later objects.
struct ClassInfo {
    std::string name;
    std::string library; // empty for the format's system classes
    std::vector<std::string> memberNames;
};

struct StringObject {
    std::string text; // the bytes of the stream (UTF-8 when the writer was well behaved)
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values; // one per member name, in the same order

    // The value of the member of that name; nullptr when the class has no such member.
    const Value* Member(std::string_view name) const;
};

struct ArrayObject {
    std::vector<std::int32_t> lengths;     // one per dimension
    std::vector<std::int32_t> lowerBounds; // one per dimension
    std::vector<Value> elements;           // all dimensions, last index varying fastest
};

struct Object {
    ObjectId id = 0;
    std::variant<StringObject, ClassObject, ArrayObject> body;
};

class Graph {
public:
    const Value& Root() const { return root_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    const Object* Find(ObjectId id) const;
    // The object a value refers to; nullptr for anything but a Ref.
    const Object* Deref(const Value& value) const;
    const ClassObject* AsClass(const Value& value) const;
    const ArrayObject* AsArray(const Value& value) const;
    const std::string* AsString(const Value& value) const;

    // Builds the graph: only the reader does this. `Add` returns false for a repeated id.
    bool Add(Object object);
    void SetRoot(Value root) { root_ = std::move(root); }
    const std::vector<Object>& Objects() const { return objects_; }

private:
    std::vector<Object> objects_;
    std::unordered_map<ObjectId, std::size_t> index_;
    Value root_;
};

} // namespace Platform::Nrbf
