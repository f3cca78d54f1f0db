#pragma once
// What the writer is given: objects described the way their classes declare them, so that it
// can produce the records, member types and ids the format's reference serialiser produces.
// An object held by two owners (the same pointer) is written once and referred to after that.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Enums.h"
#include "platform/nrbf/Graph.h"

namespace Platform::Nrbf {

// A member's or an array element's declared type.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                         // SystemClass and Class
    std::string library;                           // Class: the library className lives in

    static DeclaredType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static DeclaredType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static DeclaredType Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static DeclaredType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static DeclaredType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
    static DeclaredType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static DeclaredType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static DeclaredType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
};

struct OutString;
struct OutClass;
struct OutArray;
using OutStringPtr = std::shared_ptr<const OutString>;
using OutClassPtr = std::shared_ptr<const OutClass>;
using OutArrayPtr = std::shared_ptr<const OutArray>;

// Null, a primitive (a Value that is neither Null nor Ref), a string, a class or an array.
using OutValue = std::variant<Null, Value, OutStringPtr, OutClassPtr, OutArrayPtr>;

struct OutString {
    std::string text;
};

struct OutMember {
    std::string name;
    DeclaredType type;
    OutValue value;
};

struct OutClass {
    std::string name;
    std::string library; // empty for system classes
    bool valueType = false; // structs are written inline where they are used
    std::vector<OutMember> members;
};

// Lower bounds 0. `lengths` empty: one dimension of items.size(); otherwise a rectangular array
// of those lengths, the items in order with the last index varying fastest.
struct OutArray {
    DeclaredType element;
    std::vector<OutValue> items;
    std::vector<std::int32_t> lengths = {};
};

inline OutStringPtr MakeString(std::string text) {
    return std::make_shared<const OutString>(OutString{std::move(text)});
}

} // namespace Platform::Nrbf
